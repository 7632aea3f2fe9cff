// The lines of an interactive session: read through libedit on POSIX systems (no line
// limit, history, completion), as plain lines on Windows.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velbatch {

class LineEditor {
public:
  // What may stand where a word is being completed, given the words before it: a list
  // to pick from, or the paths of the file system.
  struct Completion {
    std::vector<std::string> words;
    bool paths = false;
  };
  using Completer = std::function<Completion(const std::vector<std::string>& before)>;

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
