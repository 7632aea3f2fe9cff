// A message window: one message, shown modally until the user closes it.
#pragma once

#include "VELDialog.h"

class VELDIALOG_API VELDlgNotify : public VELDialog {
public:
  VELDlgNotify(VELDialog* parent, const VELString& name, std::uint64_t style = 0);
  ~VELDlgNotify() override;

  // The window's text: the title it brings from the resource file.
  VELUnicodeString GetText() const { return GetTitle(); }
  // Shows the message with the title and returns once the user has closed the window
  // (1); no other input reaches the application meanwhile.
  int DisplayBlocked(const VELUnicodeString& message, const VELUnicodeString& title);

  const VELMetaObject* GetMetaObject() const override;
  static const VELMetaObject& ClassMetaObject() noexcept;
};
