// A dialog object: a node of the toolkit's tree with a name, a title, a grid placement,
// a sensitivity and a visibility. Children are destroyed with their parent.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "VELCommand.h"
#include "VELDialogExport.h"

namespace velsim::standin {
class DialogAccess;
}

class VELDIALOG_API VELDialog : public VELCommand {
public:
  // Joins the tree under `parent`; its children are destroyed with it.
  VELDialog(VELDialog* parent, const VELString& name, std::uint64_t style);
  ~VELDialog() override;

  const VELMetaObject* GetMetaObject() const override;
  void RequestDelayedDestruction() override;
  const VELString& GetName() const override;
  HRESULT Activate(VELCommand* from, VELNotification* notification) override;
  HRESULT Desactivate(VELCommand* from, VELNotification* notification) override;
  HRESULT Cancel(VELCommand* from, VELNotification* notification) override;
  virtual void SaveState();
  virtual void RestoreState();
  virtual VELBaseUnknown* GetLetterObject();
  virtual void ResetLetterObject();
  // The base name of the resource file of one level of the object's class chain, level 0
  // being its own class. Static storage.
  virtual char* GetResourceFilename(int level) const;

  // Places the object in its parent's grid: top row, left column, columns spanned, rows
  // spanned, justification.
  void SetGridConstraints(short topRow, short leftColumn, short columnsSpanned, short rowsSpanned,
                          unsigned int justification);
  // 8 enables, 16 disables.
  void SetSensitivity(unsigned long sensitivity);
  // 2 shows, 4 hides.
  void SetVisibility(unsigned long visibility);
  // The toolkit keeps its own copy of the title.
  void SetTitle(const VELUnicodeString& title);

  static const VELMetaObject& ClassMetaObject() noexcept;

private:
  friend class velsim::standin::DialogAccess;

  struct GridCell {
    short row, column, columns, rows;
    unsigned int justification;
  };

  VELDialog* _parent;
  std::vector<VELDialog*> _children;
  std::uint64_t _style;
  VELUnicodeString _title;
  std::optional<GridCell> _grid;
  unsigned long _sensitivity = 8;
  unsigned long _visibility = 2;
  bool _traceVisibility = false;
};
