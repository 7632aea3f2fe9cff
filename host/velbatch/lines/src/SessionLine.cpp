// A typed line read as a job script's line.
// SPDX-License-Identifier: Apache-2.0
#include "lines/SessionLine.h"

#include "base/Shown.h"
#include "job/JobScript.h"

namespace velbatch {

Result<std::vector<std::string>> SessionWords(std::string_view line) {
  // Refused as a script line is: no name velbatch takes can hold such bytes.
  if (!IsUtf8(line))
    return Failure{"the line is not valid UTF-8 (" + Escaped(line) +
                       "); the terminal's text is read as UTF-8, and no name that is not UTF-8 can be chosen",
                   kBadScript};
  // A line of a script, never its start: a terminal's text is no file, and a byte-order
  // mark typed or pasted at a line's start is a character of the line, as it is in any
  // line of a script but the first.
  auto words = ParseScriptLine(line);
  if (!words) return Failure{words.Fault().message, kBadScript};
  return words;
}

}  // namespace velbatch
