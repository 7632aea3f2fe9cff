// The lines of an interactive session: read through libedit on POSIX systems (no line
// limit, history, completion), as plain lines on Windows.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "job/Completion.h"

#ifndef _WIN32
#include "lines/TerminalInput.h"
#endif

namespace velbatch {

class LineEditor {
public:
  // The completion of the word at the cursor, given the line up to it.
  using Completer = std::function<Completion(std::string_view toCursor)>;

  explicit LineEditor(Completer complete);
  ~LineEditor();
  LineEditor(const LineEditor&) = delete;
  LineEditor& operator=(const LineEditor&) = delete;

  // Shows the prompt and reads the next line, without its line break, as it was typed
  // (bytes that are not UTF-8 and C1 controls included); none at the end of the input or
  // once the terminal hung up. Each line read is kept in the session's history.
  std::optional<std::string> Read(const std::string& prompt);

private:
  [[maybe_unused]] Completer _complete;  // plain lines (Windows) complete nothing
#ifndef _WIN32
  HangUpEndsTheInput _hangUp;
#endif
};

}  // namespace velbatch
