// A tools-options frame: a frame that supplies an inner frame of its own making.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "VELDlgFrame.h"

class VELDIALOG_API VELDlgToolsOptionsFrame : public VELDlgFrame {
public:
  VELDlgToolsOptionsFrame(VELDialog* parent, const VELString& name, const VELString& secondName, std::uint64_t style);
  ~VELDlgToolsOptionsFrame() override;

  // The inner frame, or null.
  virtual VELDlgFrame* GetOptionsFrame();

  const VELMetaObject* GetMetaObject() const override;
  static const VELMetaObject& ClassMetaObject() noexcept;

private:
  VELString _secondName;
  VELDlgFrame* _innerFrame = nullptr;
};
