// The line editor on Windows: plain lines from standard input, no history or completion.
// SPDX-License-Identifier: Apache-2.0
#include <iostream>

#include "lines/LineEditor.h"

namespace velbatch {

LineEditor::LineEditor(Completer complete) : _complete(std::move(complete)) {}
LineEditor::~LineEditor() = default;

std::optional<std::string> LineEditor::Read(const std::string& prompt) {
  std::string line;
  if (!(std::cout << prompt << std::flush) || !std::getline(std::cin, line)) return std::nullopt;
  return line;
}

}  // namespace velbatch
