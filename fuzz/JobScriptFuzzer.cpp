// Fuzzes velbatch's job-script parser with any bytes: a script is read into commands or
// refused at its first fault with the line and a reason, and every command read is
// written back as a script line that reads as the same words, for the parser and for
// completion's reading of the word at a cursor; the reader that takes a script as it
// arrives agrees with the parser whatever the pieces.
// SPDX-License-Identifier: Apache-2.0
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <utf8.h>

#include "Require.h"
#include "job/JobScript.h"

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

void CheckCommands(std::string_view content, const std::vector<velbatch::ScriptCommand>& commands) {
  const int lines = LineCount(content);
  int previous = 0;
  for (const velbatch::ScriptCommand& command : commands) {
    Require(command.line > previous && command.line <= lines, "commands come in line order, one a line");
    Require(!command.words.empty(), "a command holds a word");
    previous = command.line;
    const auto line = velbatch::ScriptLine(command.words);
    Require(static_cast<bool>(line), "every command read can be written back");
    const velbatch::ParsedScript again = velbatch::ParseJobScript(*line);
    Require(again && again->size() == 1 && again->front().words == command.words,
            "a command written back as a line reads as the same words");
    // What completion reads of the line, the cursor at its end: the same words.
    const auto atCursor = velbatch::ReadWordAtCursor(*line);
    Require(atCursor && atCursor->before.size() + 1 == command.words.size() &&
                std::equal(atCursor->before.begin(), atCursor->before.end(), command.words.begin()) &&
                atCursor->word == command.words.back(),
            "the word at the end of a line is read as the line's last word");
  }
}

void CheckRefused(std::string_view content, const velbatch::ScriptError& error) {
  Require(error.line >= 1 && error.line <= LineCount(content), "a refusal names a line of the script");
  Require(!error.message.empty(), "a refusal gives its reason");
  // Refused at its first fault: the lines before the one named read.
  Require(static_cast<bool>(velbatch::ParseJobScript(Before(content, error.line))),
          "the lines before a refused one read");
}

// Every word of UTF-8 text without a NUL byte is written, and reads back as exactly that word.
void CheckQuoting(std::string_view word) {
  const auto quoted = velbatch::QuoteWord(word);
  const bool writable = word.find('\0') == std::string_view::npos && utf8::is_valid(word.begin(), word.end());
  Require(static_cast<bool>(quoted) == writable,
          "only a word with a NUL byte or bytes that are not UTF-8 cannot be written");
  if (!quoted) return;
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
  velbatch::ScriptCheck read = reader.Add(content.substr(0, first));
  if (read) read = reader.Add(content.substr(first, second - first));
  if (read) read = reader.Add(content.substr(second));
  if (read) read = reader.Finish();
  if (read) {
    Require(reader.Content() == content, "a script the reader takes is taken whole");
    return;
  }
  Require(!parsed && parsed.Fault().line <= read.Fault().line, "the parser refuses what the reader refuses, no later");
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
