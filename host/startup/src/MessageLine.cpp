// A message window's line.
// SPDX-License-Identifier: Apache-2.0
#include "startup/MessageLine.h"

#include "base/Shown.h"

namespace velbatch {

// Writes a shown message's window, title and text, each passed through Escaped, and ends the line.
void WriteMessage(const velsim::ShownMessage& message, std::ostream& out) {
  out << "message window " << Escaped(message.window) << " \"" << Escaped(message.title)
      << "\": " << Escaped(message.text, true) << "\n";
}

}  // namespace velbatch
