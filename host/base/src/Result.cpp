// The report of a failure, and the end of a program that read an outcome the wrong way.
// SPDX-License-Identifier: Apache-2.0
#include "base/Result.h"

#include <cstdio>
#include <cstdlib>

namespace velbatch {

int Report(const Failure& failure, std::ostream& err, std::string_view program) {
  if (!failure.located) err << program << ": ";
  err << failure.message << "\n";
  return failure.status;
}

namespace outcome {

void Misread(std::string_view misread, std::string_view fault) noexcept {
  const auto write = [](std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); };
  write("internal fault: ");
  write(misread);
  if (!fault.empty()) {
    write(" (its fault: ");
    write(fault);
    write(")");
  }
  write("\n");
  std::abort();
}

}  // namespace outcome

}  // namespace velbatch
