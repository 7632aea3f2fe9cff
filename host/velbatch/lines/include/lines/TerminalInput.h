// What is typed at the terminal, as the line editor takes it: UTF-8 decoded into
// characters, every byte kept, and a hang-up that ends the reading. POSIX only.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <signal.h>  // NOLINT(modernize-deprecated-headers): POSIX's sigaction, which <csignal> lacks

#include <cstdio>
#include <string>

namespace velbatch {

// The next character typed at the terminal, for libedit: UTF-8 decoded; a byte that is
// no part of a UTF-8 character handed on as a character of its own (a mark, U+10FF80 to
// U+10FFFF), which TypedLine turns back into the byte, and so is each byte of a character
// typed among the marks. EOF at the end of the input, and once the terminal hung up.
int ReadTypedCharacter(std::FILE* terminal);

// The line as it was typed: each byte that ReadTypedCharacter could not decode back in
// its place, so that a line holding bytes that are not UTF-8 is refused as such.
std::string TypedLine(std::string line);

// While it lives, a hang-up (SIGHUP: the terminal closed) ends the reading as the end of
// the input does, instead of ending the program: the session then ends as quit ends it.
class HangUpEndsTheInput {
public:
  HangUpEndsTheInput();
  ~HangUpEndsTheInput();
  HangUpEndsTheInput(const HangUpEndsTheInput&) = delete;
  HangUpEndsTheInput& operator=(const HangUpEndsTheInput&) = delete;

private:
  struct sigaction _before = {};
};

}  // namespace velbatch
