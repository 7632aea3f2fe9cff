// What the stand-in's control surface may see and do of a dialog object beyond the
// application's own interface: its children and grid cell, the widgets' inner state,
// and the user's low-level input (a press, a line chosen, rows selected, text typed).
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "VELDialogExport.h"
#include "VELDlgCombo.h"
#include "VELDlgEditor.h"
#include "VELDlgMultiList.h"
#include "VELDlgPushButton.h"
#include "velsim/records/DialogRecords.h"

namespace velsim::standin {

class VELDIALOG_API DialogAccess {
public:
  static const std::vector<VELDialog*>& Children(const VELDialog& dialog) { return dialog._children; }
  static VELDialog* Parent(const VELDialog& dialog) { return dialog._parent; }
  static std::uint64_t Style(const VELDialog& dialog) { return dialog._style; }
  static const VELUnicodeString& Title(const VELDialog& dialog) { return dialog._title; }
  static unsigned long Sensitivity(const VELDialog& dialog) { return dialog._sensitivity; }
  static unsigned long Visibility(const VELDialog& dialog) { return dialog._visibility; }
  static std::optional<GridPlacement> Grid(const VELDialog& dialog);

  // For windows that start hidden: set by their constructor.
  static void SetInitialVisibility(VELDialog& dialog, unsigned long visibility) { dialog._visibility = visibility; }
  // Records every later SetVisibility of the object in the journal, under its class name.
  static void TraceVisibility(VELDialog& dialog) { dialog._traceVisibility = true; }

  static int VisibleTextWidth(const VELDlgEditor& editor) { return editor._visibleWidth; }
  static int VisibleTextWidth(const VELDlgCombo& combo) { return combo._visibleWidth; }

  static std::pair<int, int> Selection(const VELDlgEditor& editor) {
    return {editor._selectionFrom, editor._selectionTo};
  }
  static const std::vector<VELUnicodeString>& Lines(const VELDlgCombo& combo) { return combo._lines; }
  static std::vector<ListColumn> Columns(const VELDlgMultiList& list);
  static int VisibleColumns(const VELDlgMultiList& list) { return list._visibleColumns; }
  static int VisibleLines(const VELDlgMultiList& list) { return list._visibleLines; }
  static const std::vector<int>& SelectedRows(const VELDlgMultiList& list) { return list._selected; }

  // The user's input. Each runs as one event of the toolkit.
  static Input Press(VELDlgPushButton& button);
  // Position -1 clears the selection, as no user can; it sends nothing.
  static Input ChooseLine(VELDlgCombo& combo, int position);
  // Makes the selection exactly these rows (none clears it) and sends the change.
  static Input SelectRows(VELDlgMultiList& list, const std::vector<int>& rows);
  // Replaces the editor's text, the selection then empty at its end; sends nothing, as
  // the editor has no notification.
  static Input Type(VELDlgEditor& editor, const VELUnicodeString& text);
  // A notification sent by a command on the user's behalf (a box's OK or Cancel).
  static Input Send(VELCommand& sender, VELNotification* notification);
};

}  // namespace velsim::standin
