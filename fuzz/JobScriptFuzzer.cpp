// Fuzzes velbatch's job-script parser with any bytes: a script is read into commands or
// refused at its first fault with the line and a reason, and every command read can be
// written back as a script line that reads as the same words.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <utf8.h>

#include "JobScript.h"
#include "Require.h"

namespace {

using quondix::fuzz::Require;

int LineCount(std::string_view content) {
  int lines = 0;
  for (std::size_t start = 0; start < content.size(); ++lines) {
    const std::size_t end = content.find('\n', start);
    start = end == std::string_view::npos ? content.size() : end + 1;
  }
  return lines;
}

// The content up to the end of the line before `line` (counted from 1).
std::string_view Before(std::string_view content, int line) {
  std::size_t end = 0;
  for (int n = 1; n < line; ++n) end = content.find('\n', end) + 1;
  return content.substr(0, end);
}

// The words as one script line, or none when a word cannot be written in a script.
std::variant<std::string, std::nullptr_t> AsLine(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& word : words) {
    const auto quoted = velbatch::QuoteWord(word);
    if (!std::holds_alternative<std::string>(quoted)) return nullptr;
    line += (line.empty() ? "" : " ") + std::get<std::string>(quoted);
  }
  return line;
}

void CheckCommands(std::string_view content, const std::vector<velbatch::ScriptCommand>& commands) {
  const int lines = LineCount(content);
  int previous = 0;
  for (const velbatch::ScriptCommand& command : commands) {
    Require(command.line > previous && command.line <= lines, "commands come in line order, one a line");
    Require(!command.words.empty(), "a command holds a word");
    previous = command.line;
    const auto line = AsLine(command.words);
    if (!std::holds_alternative<std::string>(line)) continue;
    const velbatch::ParsedScript again = velbatch::ParseJobScript(std::get<std::string>(line));
    const auto* reread = std::get_if<std::vector<velbatch::ScriptCommand>>(&again);
    Require(reread && reread->size() == 1 && reread->front().words == command.words,
            "a command written back as a line reads as the same words");
  }
}

void CheckRefused(std::string_view content, const velbatch::ScriptError& error) {
  Require(error.line >= 1 && error.line <= LineCount(content), "a refusal names a line of the script");
  Require(!error.message.empty(), "a refusal gives its reason");
  // Refused at its first fault: the lines before the one named read.
  Require(std::holds_alternative<std::vector<velbatch::ScriptCommand>>(
              velbatch::ParseJobScript(Before(content, error.line))),
          "the lines before a refused one read");
}

// A word that QuoteWord writes reads back as exactly that word.
void CheckQuoting(std::string_view word) {
  const auto quoted = velbatch::QuoteWord(word);
  if (!std::holds_alternative<std::string>(quoted)) {
    Require(word.find_first_of(std::string_view("\"\n\r\0", 4)) != std::string_view::npos,
            "only a word with a quote, a line break or a NUL byte cannot be written");
    return;
  }
  if (!utf8::is_valid(word.begin(), word.end())) return;
  const velbatch::ParsedScript parsed = velbatch::ParseJobScript(std::get<std::string>(quoted));
  const auto* commands = std::get_if<std::vector<velbatch::ScriptCommand>>(&parsed);
  Require(commands && commands->size() == 1 && commands->front().words == std::vector<std::string>{std::string(word)},
          "a quoted word reads back as itself");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view content(reinterpret_cast<const char*>(data), size);
  const velbatch::ParsedScript parsed = velbatch::ParseJobScript(content);
  if (const auto* commands = std::get_if<std::vector<velbatch::ScriptCommand>>(&parsed))
    CheckCommands(content, *commands);
  else
    CheckRefused(content, std::get<velbatch::ScriptError>(parsed));
  CheckQuoting(content.substr(0, content.find('\n')));
  return 0;
}
