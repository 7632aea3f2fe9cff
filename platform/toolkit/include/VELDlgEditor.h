// A one-line editor: a text and a selection within it.
#pragma once

#include "VELDialog.h"

class VELDIALOG_API VELDlgEditor : public VELDialog {
public:
  VELDlgEditor(VELDialog* parent, const VELString& name, std::uint64_t style = 0);
  ~VELDlgEditor() override;

  void SetVisibleTextWidth(int characters) { _visibleWidth = characters; }
  int GetVisibleTextWidth() const { return _visibleWidth; }
  // Line -1 empties the editor; the editor has one line, so 0 does too.
  void ClearLine(int line = -1);
  // Makes the text of the line (0, the only one) that text; the selection becomes empty
  // at its end.
  void SetText(const VELUnicodeString& text, int line = 0);
  const VELUnicodeString& GetText() const { return _text; }
  // Selects the characters from `from` to `to`, both kept within the text.
  void SetSelection(int from, int to);

  const VELMetaObject* GetMetaObject() const override;
  static const VELMetaObject& ClassMetaObject() noexcept;

private:
  friend class velsim::DialogAccess;
  VELUnicodeString _text;
  int _selectionFrom = 0;
  int _selectionTo = 0;
  int _visibleWidth = 0;
};
