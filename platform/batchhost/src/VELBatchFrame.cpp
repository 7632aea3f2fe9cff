// The batch host's panel base.
// SPDX-License-Identifier: Apache-2.0
#include "VELBatchFrame.h"
#include "velsim/records/ResultCodes.h"

// Passes its arguments straight to the dialog frame, and answers E_NOTIMPL for filling parameters
// until a job's panel overrides that operation.
VELBatchFrame::VELBatchFrame(VELDialog* parent, const VELString& name, std::uint64_t style)
    : VELDlgFrame(parent, name, style) {}

VELBatchFrame::~VELBatchFrame() = default;

HRESULT VELBatchFrame::FillParametersFile(VELBatchParameters&, int&, void*) { return E_NOTIMPL; }
