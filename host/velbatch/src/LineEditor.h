// The lines of an interactive session: read through libedit on POSIX systems (no line
// limit, history, completion), as plain lines on Windows.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "job/Completion.h"

namespace velbatch {

class LineEditor {
public:
  // The completion of the word at the cursor, given the line up to it.
  using Completer = std::function<Completion(std::string_view toCursor)>;

  explicit LineEditor(Completer complete);
  ~LineEditor();
  LineEditor(const LineEditor&) = delete;
  LineEditor& operator=(const LineEditor&) = delete;

  // Shows the prompt and reads the next line, without its line break; none at the end of
  // the input. Each line read is kept in the session's history.
  std::optional<std::string> Read(const std::string& prompt);

private:
  [[maybe_unused]] Completer _complete;  // plain lines (Windows) complete nothing
};

}  // namespace velbatch
