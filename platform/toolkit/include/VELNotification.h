// A notification: the identity of one kind of event that a command sends.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "VELBaseUnknown.h"
#include "VELDialogExport.h"

class VELDIALOG_API VELNotification : public VELBaseUnknown {
public:
  VELNotification() noexcept = default;
  ~VELNotification() override;
};
