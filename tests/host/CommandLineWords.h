// The host's command lines read from the words after the program's name, as the suites
// give them: velbatch's or the window's, and what the reading comes to.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "options/VelbatchOptions.h"
#include "options/WindowOptions.h"

namespace velbatch::test {

// The words after the program's name, read as the program's command line.
template <class ProgramOptions>
Reading<ProgramOptions> ReadWords(Reading<ProgramOptions> (*read)(int, char**), std::vector<std::string> words) {
  words.insert(words.begin(), "program");
  std::vector<char*> argv;
  argv.reserve(words.size());
  for (std::string& word : words) argv.push_back(word.data());
  return read(static_cast<int>(argv.size()), argv.data());
}

inline Reading<VelbatchOptions> ReadVelbatchWords(std::vector<std::string> words) {
  return ReadWords(ReadVelbatchCommandLine, std::move(words));
}
inline Reading<WindowOptions> ReadWindowWords(std::vector<std::string> words) {
  return ReadWords(ReadWindowCommandLine, std::move(words));
}

// Nothing when the reading gives the options of a run; else its refusal, or that it
// asked for a text.
template <class ProgramOptions>
Status Taken(const Reading<ProgramOptions>& read) {
  if (!read) return read.Fault();
  if (std::holds_alternative<Asked>(*read))
    return Failure{"the words asked for a text: " + std::get<Asked>(*read).text};
  return {};
}

}  // namespace velbatch::test
