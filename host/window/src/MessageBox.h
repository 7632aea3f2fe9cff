// The user in front of a message window, in the window: a modal Qt message box.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "velsim/sim/Observe.h"

class QWidget;

namespace velbatch {

// Shows the message window as a modal message box over the active window of the
// program, else over `window`, and returns when the person closes it; until then no
// input reaches the panel.
void ShowMessageBox(const velsim::ShownMessage& message, QWidget& window);

}  // namespace velbatch
