// A combo: a list of lines of which one may be selected. Like the common desktop
// toolkits, it selects its first line when that line is added.
#pragma once

#include <vector>

#include "VELDialog.h"
#include "VELNotification.h"

class VELDIALOG_API VELDlgCombo : public VELDialog {
public:
  VELDlgCombo(VELDialog* parent, const VELString& name, std::uint64_t style = 0);
  ~VELDlgCombo() override;

  // Position -1 appends the line; a position of an existing line replaces its text. The
  // mode is kept for the caller's sake and changes nothing here. Returns 0, or -1 for a
  // position that names no line.
  int SetLine(const VELUnicodeString& text, int position = -1, unsigned long mode = 0);
  void SetVisibleTextWidth(int characters) { _visibleWidth = characters; }
  int GetVisibleTextWidth() const { return _visibleWidth; }
  // The selected line's position from 0, or -1 when none is selected.
  int GetSelect() const { return _selected; }
  // Fills text with the line at the position and returns 0; for a position that names
  // no line, leaves text as it is and returns -1.
  int GetLine(VELUnicodeString& text, int position) const;
  int GetLineCount() const { return static_cast<int>(_lines.size()); }
  // Sent when the user selects a line.
  VELNotification* GetComboSelectNotification() const;

  const VELMetaObject* GetMetaObject() const override;
  static const VELMetaObject& ClassMetaObject() noexcept;

private:
  friend class velsim::DialogAccess;
  std::vector<VELUnicodeString> _lines;
  int _selected = -1;
  int _visibleWidth = 0;
  mutable VELNotification _select;
};
