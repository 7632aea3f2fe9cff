// A message window as the host's programs print it when no one is there to close it.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <ostream>

#include "velsim/sim/Observe.h"

namespace velbatch {

// Writes `message window NAME "TITLE": TEXT` and a line break, the names and texts shown
// escaped (the text keeps its line breaks).
void WriteMessage(const velsim::ShownMessage& message, std::ostream& out);

}  // namespace velbatch
