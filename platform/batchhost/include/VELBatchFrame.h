// The batch host's panel base: a frame that a job's plug-in derives its panel from.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>

#include "VELBatchHostExport.h"
#include "VELBatchParameters.h"
#include "VELDlgFrame.h"

class VELBATCHHOST_API VELBatchFrame : public VELDlgFrame {
public:
  ~VELBatchFrame() override;

  // Writes the job into the parameters; the host calls it, each job's panel replaces it.
  // The last virtual operation of the class.
  virtual HRESULT FillParametersFile(VELBatchParameters& parameters, int& status, void* data);

protected:
  VELBatchFrame(VELDialog* parent, const VELString& name, std::uint64_t style);
};
