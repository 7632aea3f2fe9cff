// Message windows on standard output.
// SPDX-License-Identifier: Apache-2.0
#include "MessageWindows.h"

#include <cstdio>
#include <iostream>

#include "startup/MessageLine.h"

namespace velbatch {

void PrintMessage(const velsim::ShownMessage& message) { WriteMessage(message, std::cout); }

void PrintMessageAndWaitForEnter(const velsim::ShownMessage& message) {
  PrintMessage(message);
  std::cout << "(press Enter to close it)" << std::flush;
  std::string ignored;
  if (std::getline(std::cin, ignored)) return;
  // Ctrl-D closes the window as Enter does. A terminal gives the end of its input once
  // for it and reads on after, so the end is forgotten (by the C stream beneath too, which
  // keeps it) and the next window waits for its own Enter.
  std::clearerr(stdin);
  std::cin.clear();
  std::cout << "\n";
}

}  // namespace velbatch
