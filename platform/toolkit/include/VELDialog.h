// A dialog object: a node of the toolkit's tree with a name, a title, a grid placement,
// a sensitivity and a visibility. Children are destroyed with their parent.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "VELCommand.h"
#include "VELDialogExport.h"

namespace velsim {
class DialogAccess;
}

class VELDIALOG_API VELDialog : public VELCommand {
public:
  // Joins the tree under `parent` (none for a top-level object). The title is the text
  // under "<name>.Title" in the first resource file of the parent chain that has one.
  VELDialog(VELDialog* parent, const VELString& name, std::uint64_t style = 0);
  // Destroys the children, last made first, and leaves the parent.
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
  // being its own class; null past the root. Static storage.
  virtual char* GetResourceFilename(int level) const;

  // Places the object in its parent's grid.
  void SetGridConstraints(short topRow, short leftColumn, short columnsSpanned,
                          short rowsSpanned, unsigned int justification);
  // 8 enables, 16 disables; other values are kept but change nothing.
  void SetSensitivity(unsigned long sensitivity);
  unsigned long GetSensitivity() const { return _sensitivity; }
  // 2 shows, 4 hides.
  void SetVisibility(unsigned long visibility);
  unsigned long GetVisibility() const { return _visibility; }
  void SetTitle(const VELUnicodeString& title) { _title = title; }
  const VELUnicodeString& GetTitle() const { return _title; }
  VELDialog* GetFather() const { return _parent; }
  std::uint64_t GetStyle() const { return _style; }

  static const VELMetaObject& ClassMetaObject() noexcept;

protected:
  // For windows that start hidden, set by their constructor.
  void SetInitialVisibility(unsigned long visibility) { _visibility = visibility; }
  // Records every later SetVisibility in the journal, under the object's class name.
  void TraceVisibility() { _traceVisibility = true; }

private:
  friend class velsim::DialogAccess;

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
