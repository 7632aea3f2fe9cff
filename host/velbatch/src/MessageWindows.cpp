// Message windows on standard output.
#include "MessageWindows.h"

#include <iostream>

#include "startup/MessageLine.h"

namespace velbatch {

void PrintMessage(const velsim::ShownMessage& message) { WriteMessage(message, std::cout); }

void PrintMessageAndWaitForEnter(const velsim::ShownMessage& message) {
  PrintMessage(message);
  std::cout << "(press Enter to close it)" << std::flush;
  std::string ignored;
  std::getline(std::cin, ignored);
}

}  // namespace velbatch
