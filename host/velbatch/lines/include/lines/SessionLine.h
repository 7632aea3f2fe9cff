// A line typed at the interactive session's prompt, read as a job script reads a line.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"

namespace velbatch {

// The words of the typed line, as a job script holding the same bytes reads that line
// (ParseScriptLine): none for a blank line or a comment. On failure, why the line is refused, ready to print
// after "error: ": bytes that are not UTF-8 (shown escaped), or the script's own reason.
Result<std::vector<std::string>> SessionWords(std::string_view line);

}  // namespace velbatch
