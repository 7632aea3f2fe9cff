// The simple widgets: labels, push buttons, dialog windows and message windows.
// SPDX-License-Identifier: Apache-2.0
#include "VELDlgDialog.h"
#include "VELDlgLabel.h"
#include "VELDlgNotify.h"
#include "VELDlgPushButton.h"
#include "velsim/standin/DialogAccess.h"
#include "velsim/standin/EventLoop.h"
#include "velsim/standin/MetaObjectDefinition.h"

// Builds the simple widgets as thin layers over the dialog base. Labels and push buttons add next
// to nothing, while dialog and message windows start hidden. A message window is visible only
// during DisplayBlocked, which hands it to the event loop and waits there for the result.
VEL_DEFINE_META_OBJECT(VELDlgLabel, VELDialog)
VELDlgLabel::VELDlgLabel(VELDialog* parent, const VELString& name, std::uint64_t style)
    : VELDialog(parent, name, style) {}
VELDlgLabel::~VELDlgLabel() = default;

VEL_DEFINE_META_OBJECT(VELDlgPushButton, VELDialog)
VELDlgPushButton::VELDlgPushButton(VELDialog* parent, const VELString& name, std::uint64_t style)
    : VELDialog(parent, name, style) {}
VELDlgPushButton::~VELDlgPushButton() = default;
// The pointer is to a member, so it is good only while the button lives.
VELNotification* VELDlgPushButton::GetPushBActivateNotification() const { return &_activate; }

VEL_DEFINE_META_OBJECT(VELDlgDialog, VELDialog)
VELDlgDialog::VELDlgDialog(VELDialog* parent, const VELString& name, std::uint64_t style)
    : VELDialog(parent, name, style) {
  velsim::standin::DialogAccess::SetInitialVisibility(*this, velsim::kHidden);
}
VELDlgDialog::~VELDlgDialog() = default;

VEL_DEFINE_META_OBJECT(VELDlgNotify, VELDialog)
VELDlgNotify::VELDlgNotify(VELDialog* parent, const VELString& name, std::uint64_t style)
    : VELDialog(parent, name, style) {
  // Hidden from the start, since DisplayBlocked alone brings the window up and hides it again.
  velsim::standin::DialogAccess::SetInitialVisibility(*this, velsim::kHidden);
}
VELDlgNotify::~VELDlgNotify() = default;
VELUnicodeString VELDlgNotify::GetText() const { return velsim::standin::DialogAccess::Title(*this); }

int VELDlgNotify::DisplayBlocked(const VELUnicodeString& message, const VELUnicodeString& title) {
  // Writes the visibility directly rather than through SetVisibility, and before ShowModal, so
  // that the window already counts as shown while the modal hook runs.
  velsim::standin::DialogAccess::SetInitialVisibility(*this, velsim::kShown);
  const int result = velsim::standin::EventLoop::Get().ShowModal(*this, message, title);
  // Hidden again before returning, which leaves the same window ready for another call.
  velsim::standin::DialogAccess::SetInitialVisibility(*this, velsim::kHidden);
  return result;
}
