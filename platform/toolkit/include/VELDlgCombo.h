// A combo: a list of lines of which one may be selected.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <vector>

#include "VELDialog.h"
#include "VELNotification.h"

class VELDIALOG_API VELDlgCombo : public VELDialog {
public:
  VELDlgCombo(VELDialog* parent, const VELString& name, std::uint64_t style);
  ~VELDlgCombo() override;

  // Position -1 with the mode 64 appends the line: the n-th line added gets position
  // n - 1. The result is left open by the toolkit's contract; the panel ignores it.
  int SetLine(const VELUnicodeString& text, int position, unsigned long mode);
  void SetVisibleTextWidth(int characters);
  // The selected line's position from 0.
  int GetSelect() const;
  // Fills text with the line at the position. Its result and constness are left open by
  // the toolkit's contract.
  int GetLine(VELUnicodeString& text, int position) const;

  const VELMetaObject* GetMetaObject() const override;
  static const VELMetaObject& ClassMetaObject() noexcept;

private:
  friend class velsim::standin::DialogAccess;
  std::vector<VELUnicodeString> _lines;
  int _selected = -1;
  int _visibleWidth = 0;
  mutable VELNotification _select;
};
