// Frames, and the tools-options frame with its inner frame.
// SPDX-License-Identifier: Apache-2.0
#include "VELDlgFrame.h"

#include "VELDlgToolsOptionsFrame.h"
#include "velsim/standin/MetaObjectDefinition.h"
#include "velsim/standin/Runtime.h"

// Gives the toolkit a plain frame, which adds no behaviour to the dialog base, and a tools-options
// frame that builds a second, plain frame inside itself. The inner frame is made during
// construction, so GetOptionsFrame can be asked for it as soon as the outer one exists.
VEL_DEFINE_META_OBJECT(VELDlgFrame, VELDialog)

VELDlgFrame::VELDlgFrame(VELDialog* parent, const VELString& name, std::uint64_t style)
    : VELDialog(parent, name, style) {}
VELDlgFrame::~VELDlgFrame() = default;

int VELDlgFrame::IsA(const char* className) const { return VELDialog::IsA(className); }
int VELDlgFrame::IsAKindOf(const char* className) const { return VELDialog::IsAKindOf(className); }
VELBaseUnknown* VELDlgFrame::GetLetterObject() { return nullptr; }
void VELDlgFrame::ResetLetterObject() {}

VEL_DEFINE_META_OBJECT(VELDlgToolsOptionsFrame, VELDlgFrame)

VELDlgToolsOptionsFrame::VELDlgToolsOptionsFrame(VELDialog* parent, const VELString& name, const VELString& secondName,
                                                 std::uint64_t style)
    : VELDlgFrame(parent, name, style), _secondName(secondName) {
  if (!velsim::standin::Runtime::Get().toolsFramesWithoutInnerFrame)
    _innerFrame = new VELDlgFrame(this, "OptionsFrame", 0);
}

VELDlgToolsOptionsFrame::~VELDlgToolsOptionsFrame() = default;

VELDlgFrame* VELDlgToolsOptionsFrame::GetOptionsFrame() { return _innerFrame; }
