// The combo.
// SPDX-License-Identifier: Apache-2.0
#include "VELDlgCombo.h"

#include "velsim/standin/MetaObjectDefinition.h"

// Holds the combo's lines and the selected position, which is -1 when nothing is selected.
VEL_DEFINE_META_OBJECT(VELDlgCombo, VELDialog)

VELDlgCombo::VELDlgCombo(VELDialog* parent, const VELString& name, std::uint64_t style)
    : VELDialog(parent, name, style) {}
VELDlgCombo::~VELDlgCombo() = default;

int VELDlgCombo::SetLine(const VELUnicodeString& text, int position, unsigned long) {
  if (position == -1) {
    _lines.push_back(text);
    // The first line added becomes the selection, without a notification; later lines leave the
    // selection alone.
    if (_lines.size() == 1) _selected = 0;
    return 0;
  }
  // Only existing lines can be replaced: with three lines, position 3 returns -1 and changes
  // nothing.
  if (position < 0 || position >= static_cast<int>(_lines.size())) return -1;
  _lines[static_cast<std::size_t>(position)] = text;
  return 0;
}

void VELDlgCombo::SetVisibleTextWidth(int characters) { _visibleWidth = characters; }
int VELDlgCombo::GetSelect() const { return _selected; }

int VELDlgCombo::GetLine(VELUnicodeString& text, int position) const {
  // The result of GetSelect can be passed straight in: -1 fails here and leaves text untouched.
  if (position < 0 || position >= static_cast<int>(_lines.size())) return -1;
  text = _lines[static_cast<std::size_t>(position)];
  return 0;
}
