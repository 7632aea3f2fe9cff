// A frame: a dialog object that holds others in its grid.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "VELDialog.h"

class VELDIALOG_API VELDlgFrame : public VELDialog {
public:
  VELDlgFrame(VELDialog* parent, const VELString& name, std::uint64_t style);
  ~VELDlgFrame() override;

  const VELMetaObject* GetMetaObject() const override;
  int IsA(const char* className) const override;
  int IsAKindOf(const char* className) const override;
  VELBaseUnknown* GetLetterObject() override;
  void ResetLetterObject() override;

  static const VELMetaObject& ClassMetaObject() noexcept;
};
