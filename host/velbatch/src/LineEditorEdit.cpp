// The line editor through libedit's readline interface. Its completion is a C callback,
// so the editor of the session is reached through one pointer while it reads.
#include <editline/readline.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "LineEditor.h"

namespace velbatch {

namespace {

const LineEditor::Completer* gCompleter = nullptr;
std::vector<std::string> gCandidates;

// The words of the line before the one being completed.
std::vector<std::string> WordsBefore(int start) {
  std::vector<std::string> words;
  const std::string line(rl_line_buffer, static_cast<std::size_t>(start));
  for (std::size_t at = line.find_first_not_of(" \t"); at != std::string::npos; at = line.find_first_not_of(" \t", at)) {
    const std::size_t end = line.find_first_of(" \t", at);
    words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

// libedit's generator: called with state 0 first, then for each further match.
char* NextCandidate(const char* text, int state) {
  static std::size_t next = 0;
  if (state == 0) next = 0;
  while (next < gCandidates.size()) {
    const std::string& candidate = gCandidates[next++];
    if (candidate.starts_with(text)) return strdup(candidate.c_str());
  }
  return nullptr;
}

char** Complete(const char* text, int start, int) {
  rl_attempted_completion_over = 1;  // nothing but what the session offers
  const LineEditor::Completion completion = (*gCompleter)(WordsBefore(start));
  if (completion.paths) return rl_completion_matches(text, rl_filename_completion_function);
  gCandidates = completion.words;
  return rl_completion_matches(text, NextCandidate);
}

}  // namespace

LineEditor::LineEditor(Completer complete) : _complete(std::move(complete)) {
  rl_readline_name = "velbatch";
  rl_attempted_completion_function = Complete;
  using_history();
}

LineEditor::~LineEditor() {
  clear_history();
  gCompleter = nullptr;
}

std::optional<std::string> LineEditor::Read(const std::string& prompt) {
  gCompleter = &_complete;
  const std::unique_ptr<char, decltype(&std::free)> line(readline(prompt.c_str()), &std::free);
  if (!line) return std::nullopt;
  if (*line) add_history(line.get());
  return std::string(line.get());
}

}  // namespace velbatch
