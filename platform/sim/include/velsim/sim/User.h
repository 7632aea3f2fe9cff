// The user in front of a widget tree: presses, lines chosen in a combo, rows selected in
// a list, text typed into an editor, each on a widget found by its name and kind; and
// what is chosen and confirmed in the open selection box. Each action is one toolkit
// event. The control surface knows the toolkit's widgets, not any panel's names.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "VELDialog.h"
#include "velsim/records/BoxRecord.h"
#include "velsim/records/DialogRecords.h"
#include "velsim/sim/VELSimExport.h"

class VELDlgCombo;
class VELDlgMultiList;
class VELDlgPushButton;

namespace velsim {

// Every action on a named widget looks it up under the root: a name that matches no
// widget or more than one, or a widget of another kind, throws std::runtime_error saying
// which (as velsim::Find does). Otherwise the action is one event and says what became
// of it: Delivered, Disabled (the widget is disabled and took nothing), Blocked (a modal
// message window is shown and nothing reached the widget) or Invalid (the input names
// nothing of the widget).
class VELSIM_API User {
public:
  explicit User(VELDialog& root) : _root(root) {}

  // Presses the push button of that name; the button sends its activation.
  Input Press(std::string_view button);
  // As a faulty toolkit would let a press past a modal message window: the activation
  // goes straight to the button's handlers, message window or not.
  Input PressPastTheMessage(std::string_view button);
  // Chooses the line at that position (from 0) of the combo of that name; the combo sends
  // its selection. Position -1 leaves no line selected and sends nothing, as no user can;
  // any other position outside the lines is Invalid.
  Input ChooseLine(std::string_view combo, int position);
  // Chooses the first line of the combo whose text is exactly `text`; Invalid when none.
  Input ChooseLine(std::string_view combo, std::string_view text);
  // Makes the selection of the list of that name exactly these rows (from 0; repeats
  // ignored, none clears it); the list sends its selection change. Invalid, and nothing
  // changed, when a row is not in the list.
  Input SelectRows(std::string_view list, const std::vector<int>& rows);
  // Replaces the text of the editor of that name by `text` (UTF-8), as typed, the
  // selection then empty at its end. The editor has no notification to send.
  Input Type(std::string_view editor, std::string_view text);

  // The open selection box (the latest one shown and not yet closed), or null.
  static BoxRecord* OpenBox();
  // In the open directory box: the directory. False when no directory box is open.
  static bool ChooseDirectory(const std::string& directory);
  // In the open file box: the files, the box then showing the first one's directory (or,
  // for no file, the directory it shows). False when no file box is open. The box keeps
  // the paths, so a caller that needs them no more hands them over without a copy.
  static bool ChooseFiles(std::vector<std::string> paths);
  // In the open file box: the files, the box then showing that directory.
  static bool ChooseFiles(std::string directory, std::vector<std::string> paths);
  // OK or Cancel in the open box; Invalid when no box is open.
  static Input Confirm();
  static Input Cancel();
  // Cancel in the open box as a faulty toolkit would send it past a modal message window:
  // straight to the box's handlers. Invalid when no box is open.
  static Input CancelPastTheMessage();

private:
  VELDialog& _root;
};

// The same input on a widget the caller already holds, with the same outcome as the
// named actions give: for a caller that acts many times on the same few widgets.
VELSIM_API Input Press(VELDlgPushButton& button);
VELSIM_API Input ChooseLine(VELDlgCombo& combo, int position);
VELSIM_API Input SelectRows(VELDlgMultiList& list, const std::vector<int>& rows);

// The directory part of a path, as a file box shows it for a chosen file.
VELSIM_API std::string DirectoryOf(const std::string& path);

}  // namespace velsim
