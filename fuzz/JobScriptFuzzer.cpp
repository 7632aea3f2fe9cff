// Fuzzes velbatch's job-script parser with any bytes: a script is read into commands or
// refused at its first fault with the line and a reason, and every command read can be
// written back as a script line that reads as the same words; the reader that takes a
// script as it arrives agrees with the parser whatever the pieces.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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
std::optional<std::string> AsLine(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& word : words) {
    const auto quoted = velbatch::QuoteWord(word);
    if (!quoted) return std::nullopt;
    line += (line.empty() ? "" : " ") + *quoted;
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
    if (!line) continue;
    const velbatch::ParsedScript again = velbatch::ParseJobScript(*line);
    Require(again && again->size() == 1 && again->front().words == command.words,
            "a command written back as a line reads as the same words");
  }
}

void CheckRefused(std::string_view content, const velbatch::ScriptError& error) {
  Require(error.line >= 1 && error.line <= LineCount(content), "a refusal names a line of the script");
  Require(!error.message.empty(), "a refusal gives its reason");
  // Refused at its first fault: the lines before the one named read.
  Require(static_cast<bool>(velbatch::ParseJobScript(Before(content, error.line))),
          "the lines before a refused one read");
}

// A word that QuoteWord writes reads back as exactly that word.
void CheckQuoting(std::string_view word) {
  const auto quoted = velbatch::QuoteWord(word);
  if (!quoted) {
    Require(word.find_first_of(std::string_view("\"\n\r\0", 4)) != std::string_view::npos,
            "only a word with a quote, a line break or a NUL byte cannot be written");
    return;
  }
  if (!utf8::is_valid(word.begin(), word.end())) return;
  const velbatch::ParsedScript parsed = velbatch::ParseJobScript(*quoted);
  Require(parsed && parsed->size() == 1 && parsed->front().words == std::vector<std::string>{std::string(word)},
          "a quoted word reads back as itself");
}

// The content in three pieces, cut where its first bytes say: the reader refuses what the
// parser refuses (at the same line, or later when the parser's fault is a quote, which
// the reader leaves to it), and takes the rest whole.
void CheckReader(std::string_view content, const velbatch::ParsedScript& parsed) {
  const std::size_t first = content.empty() ? 0 : static_cast<unsigned char>(content[0]) % (content.size() + 1);
  const std::size_t second = first + (content.size() - first) / 2;
  velbatch::ScriptReader reader;
  std::optional<velbatch::ScriptError> fault = reader.Add(content.substr(0, first));
  if (!fault) fault = reader.Add(content.substr(first, second - first));
  if (!fault) fault = reader.Add(content.substr(second));
  if (!fault) fault = reader.Finish();
  if (!fault) {
    Require(reader.Content() == content, "a script the reader takes is taken whole");
    return;
  }
  Require(!parsed && parsed.Fault().line <= fault->line, "the parser refuses what the reader refuses, no later");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view content(reinterpret_cast<const char*>(data), size);
  const velbatch::ParsedScript parsed = velbatch::ParseJobScript(content);
  if (parsed) CheckCommands(content, *parsed);
  else CheckRefused(content, parsed.Fault());
  CheckReader(content, parsed);
  CheckQuoting(content.substr(0, content.find('\n')));
  return 0;
}
