// A message window: one message, shown modally until the user closes it.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "VELDialog.h"

class VELDIALOG_API VELDlgNotify : public VELDialog {
public:
  VELDlgNotify(VELDialog* parent, const VELString& name, std::uint64_t style);
  ~VELDlgNotify() override;

  // The window's text, by value.
  VELUnicodeString GetText() const;
  // Shows the message with the title and returns once the user has closed the window.
  int DisplayBlocked(const VELUnicodeString& message, const VELUnicodeString& title);

  const VELMetaObject* GetMetaObject() const override;
  static const VELMetaObject& ClassMetaObject() noexcept;
};
