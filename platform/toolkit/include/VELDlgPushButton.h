// A push button: sends its activation notification on each press while enabled.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "VELDialog.h"
#include "VELNotification.h"

class VELDIALOG_API VELDlgPushButton : public VELDialog {
public:
  VELDlgPushButton(VELDialog* parent, const VELString& name, std::uint64_t style);
  ~VELDlgPushButton() override;

  VELNotification* GetPushBActivateNotification() const;

  const VELMetaObject* GetMetaObject() const override;
  static const VELMetaObject& ClassMetaObject() noexcept;

private:
  mutable VELNotification _activate;
};
