// A one-line editor: a text and a selection within it.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "VELDialog.h"

class VELDIALOG_API VELDlgEditor : public VELDialog {
public:
  VELDlgEditor(VELDialog* parent, const VELString& name, std::uint64_t style);
  ~VELDlgEditor() override;

  void SetVisibleTextWidth(int characters);
  // ClearLine(-1) then SetText(text, 0) leave exactly that text.
  void ClearLine(int line);
  void SetText(const VELUnicodeString& text, int line);
  // The text, by reference; its constness is left open by the toolkit's contract.
  const VELUnicodeString& GetText() const;
  // SetSelection(0, n), n the text's length in characters, selects the whole text.
  void SetSelection(int from, int to);

  const VELMetaObject* GetMetaObject() const override;
  static const VELMetaObject& ClassMetaObject() noexcept;

private:
  friend class velsim::standin::DialogAccess;
  VELUnicodeString _text;
  int _selectionFrom = 0;
  int _selectionTo = 0;
  int _visibleWidth = 0;
};
