// The one-line editor.
// SPDX-License-Identifier: Apache-2.0
#include "VELDlgEditor.h"

#include <algorithm>

#include "velsim/standin/MetaObjectDefinition.h"

// Holds one line of text and a selection kept as two character positions; every change of text
// goes through SetText, which also resets the selection.
VEL_DEFINE_META_OBJECT(VELDlgEditor, VELDialog)

VELDlgEditor::VELDlgEditor(VELDialog* parent, const VELString& name, std::uint64_t style)
    : VELDialog(parent, name, style) {}
VELDlgEditor::~VELDlgEditor() = default;

void VELDlgEditor::SetVisibleTextWidth(int characters) { _visibleWidth = characters; }
const VELUnicodeString& VELDlgEditor::GetText() const { return _text; }

void VELDlgEditor::ClearLine(int line) {
  if (line == -1 || line == 0) SetText(VELUnicodeString(), 0);
}

void VELDlgEditor::SetText(const VELUnicodeString& text, int line) {
  if (line != 0) return;
  _text = text;
  _selectionFrom = _selectionTo = _text.GetLengthInChar();
}

// Each end is clamped separately: with five characters, (-2, 9) becomes (0, 5).
void VELDlgEditor::SetSelection(int from, int to) {
  const int length = _text.GetLengthInChar();
  _selectionFrom = std::clamp(from, 0, length);
  _selectionTo = std::clamp(to, 0, length);
}
