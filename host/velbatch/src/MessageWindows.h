// The user in front of a message window, as velbatch plays it: the window printed, then
// closed at once (a script) or when the user presses Enter (an interactive session).
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "velsim/sim/Observe.h"

namespace velbatch {

// Prints `message window NAME "TITLE": TEXT`; the window closes when this returns.
void PrintMessage(const velsim::ShownMessage& message);
// Prints the window, then keeps it open until the user presses Enter (or Ctrl-D, which
// ends no later window's wait).
void PrintMessageAndWaitForEnter(const velsim::ShownMessage& message);

}  // namespace velbatch
