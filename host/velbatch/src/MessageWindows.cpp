// Message windows on standard output.
#include "MessageWindows.h"

#include <iostream>

#include "base/Shown.h"

namespace velbatch {

void PrintMessage(const velsim::ShownMessage& message) {
  std::cout << "message window " << Escaped(message.window) << " \"" << Escaped(message.title)
            << "\": " << Escaped(message.text, true) << "\n";
}

void PrintMessageAndWaitForEnter(const velsim::ShownMessage& message) {
  PrintMessage(message);
  std::cout << "(press Enter to close it)" << std::flush;
  std::string ignored;
  std::getline(std::cin, ignored);
}

}  // namespace velbatch
