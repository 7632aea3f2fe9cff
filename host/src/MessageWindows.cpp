// Message windows on standard output.
#include "MessageWindows.h"

#include <iostream>

#include "Shown.h"

namespace velbatch {

// Prints a message window as one escaped line; the interactive variant then blocks until standard
// input gives a line or ends.
void WriteMessage(const velsim::ShownMessage& message, std::ostream& out) {
  out << "message window " << Escaped(message.window) << " \"" << Escaped(message.title)
      << "\": " << Escaped(message.text, true) << "\n";
}

void PrintMessage(const velsim::ShownMessage& message) { WriteMessage(message, std::cout); }

void PrintMessageAndWaitForEnter(const velsim::ShownMessage& message) {
  PrintMessage(message);
  // Flushed because the prompt has no line break and must show before the wait.
  std::cout << "(press Enter to close it)" << std::flush;
  std::string ignored;
  std::getline(std::cin, ignored);
}

}  // namespace velbatch
