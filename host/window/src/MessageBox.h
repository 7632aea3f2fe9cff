// The user in front of a message window, in the window: a modal Qt message box.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "velsim/sim/Observe.h"

namespace velbatch {

// Shows the message window as a modal message box over the active window and returns
// when the person closes it; until then no input reaches the panel.
void ShowMessageBox(const velsim::ShownMessage& message);

}  // namespace velbatch
