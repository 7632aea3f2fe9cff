// The user in front of a message window, as velbatch plays it: the window printed, then
// closed at once (a script) or when the user presses Enter (an interactive session).
#pragma once

#include <ostream>

#include "velsim/sim/Observe.h"

namespace velbatch {

// Writes `message window NAME "TITLE": TEXT` and a line break, names and texts escaped.
void WriteMessage(const velsim::ShownMessage& message, std::ostream& out);
// Prints the window on standard output; it closes when this returns, as in a script.
void PrintMessage(const velsim::ShownMessage& message);
// Prints the window, then keeps it open until the user presses Enter.
void PrintMessageAndWaitForEnter(const velsim::ShownMessage& message);

}  // namespace velbatch
