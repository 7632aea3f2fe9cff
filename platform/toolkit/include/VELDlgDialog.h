// A dialog window: a top-level window of the toolkit, hidden until shown.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "VELDialog.h"

class VELDIALOG_API VELDlgDialog : public VELDialog {
public:
  VELDlgDialog(VELDialog* parent, const VELString& name, std::uint64_t style);
  ~VELDlgDialog() override;

  const VELMetaObject* GetMetaObject() const override;
  static const VELMetaObject& ClassMetaObject() noexcept;
};
