// A label: a title in the grid, nothing more.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "VELDialog.h"

class VELDIALOG_API VELDlgLabel : public VELDialog {
public:
  VELDlgLabel(VELDialog* parent, const VELString& name, std::uint64_t style);
  ~VELDlgLabel() override;

  const VELMetaObject* GetMetaObject() const override;
  static const VELMetaObject& ClassMetaObject() noexcept;
};
