// The job-script parser.
#include "JobScript.h"

#include <utf8.h>

#include <algorithm>

namespace velbatch {

namespace {

// Turns job-script text into numbered commands, and commands back into text that parses to the
// same words. ScriptReader takes the text in pieces and checks lines as their ends arrive;
// ParseJobScript then works on whole text, and shares ByteFault with it, so both refuse the same
// bytes. An unclosed quote shows up only in ParseJobScript, through SplitWords. QuoteWord undoes
// SplitWords, and JobRecord relies on it to keep commands replayable.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool IsComment(std::string_view line) {
  const auto first = line.find_first_not_of(" \t");
  return first != std::string_view::npos && line[first] == '#';
}

// The reason the line's bytes cannot be a script line, or empty.
std::string ByteFault(std::string_view line) {
  // NUL is valid UTF-8, so the check below would let it pass.
  if (line.find('\0') != std::string_view::npos) return "the line holds a NUL byte; a job script is plain UTF-8 text";
  if (utf8::find_invalid(line.begin(), line.end()) != line.end())
    return "the line is not valid UTF-8; save the script as UTF-8 text";
  return {};
}

// The words of one line, or the reason it cannot be read.
Result<std::vector<std::string>> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    if (IsBlank(line[i])) {
      ++i;
      continue;
    }
    // A word runs to the next blank outside quotes; quoted parts join the word.
    std::string& word = words.emplace_back();
    // The word was added before this loop, so "" gives an empty word instead of none, and a"b c"d
    // gives the single word ab cd.
    while (i < line.size() && !IsBlank(line[i])) {
      if (line[i] != '"') {
        word += line[i++];
        continue;
      }
      const auto close = line.find('"', i + 1);
      if (close == std::string_view::npos) return Failure{"a double quote is not closed on this line"};
      word.append(line.substr(i + 1, close - i - 1));
      i = close + 1;
    }
  }
  return words;
}

}  // namespace

// `end` is the offset just past the line's last byte, so the newline does not count towards the
// limit but a CR does.
std::optional<ScriptError> ScriptReader::CheckLine(std::size_t end) {
  const std::string_view line = std::string_view(_content).substr(_lineStart, end - _lineStart);
  if (line.size() > _limits.line)
    return ScriptError{_line, "the line is longer than " + std::to_string(_limits.line >> 20) +
                                  " MiB, the most a line of a job script may hold"};
  if (std::string fault = ByteFault(line); !fault.empty()) return ScriptError{_line, std::move(fault)};
  return std::nullopt;
}

// The first fault sticks: later calls return it again and append nothing.
std::optional<ScriptError> ScriptReader::Add(std::string_view bytes) {
  if (_fault) return _fault;
  const std::size_t from = _content.size();
  if (from + bytes.size() > _limits.script) {
    _fault = ScriptError{_line, "the job script is larger than " + std::to_string(_limits.script >> 20) +
                                    " MiB, the most velbatch reads; split the job"};
    return _fault;
  }
  _content.append(bytes);
  // Bytes before `from` hold no newline in the open line, so the search skips them. With "ab" held
  // and "c\nd" added, it starts at 2, finds 3, and the next line starts at 4.
  for (auto end = _content.find('\n', from); end != std::string::npos; end = _content.find('\n', _lineStart)) {
    if ((_fault = CheckLine(end))) return _fault;
    _lineStart = end + 1;
    ++_line;
  }
  // The line still open: its bytes so far, before its end arrives.
  const std::size_t open = std::max(from, _lineStart);
  // UTF-8 is not tested here, because a piece may end in the middle of a character.
  if (std::string_view(_content).substr(open).find('\0') != std::string_view::npos ||
      _content.size() - _lineStart > _limits.line)
    _fault = CheckLine(_content.size());
  return _fault;
}

// Checks the last line, which may have no newline; a character cut off there is now a fault.
std::optional<ScriptError> ScriptReader::Finish() {
  if (!_fault) _fault = CheckLine(_content.size());
  return _fault;
}

ParsedScript ParseJobScript(std::string_view content) {
  if (content.starts_with(kByteOrderMark)) content.remove_prefix(kByteOrderMark.size());
  std::vector<ScriptCommand> commands;
  int number = 0;
  while (!content.empty()) {
    ++number;
    const auto end = content.find('\n');
    std::string_view line = content.substr(0, end);
    content = end == std::string_view::npos ? std::string_view() : content.substr(end + 1);
    // A CR is no blank to SplitWords, so it would stick to the last word.
    if (line.ends_with('\r')) line.remove_suffix(1);
    // Comes before the comment test, so bad bytes in a comment also refuse the script.
    if (std::string fault = ByteFault(line); !fault.empty()) return ScriptError{number, std::move(fault)};
    if (IsComment(line)) continue;
    auto words = SplitWords(line);
    if (!words) return ScriptError{number, words.Fault().message};
    if (!words->empty()) commands.push_back({number, std::move(*words)});
  }
  return commands;
}

Result<std::string, Unquotable> QuoteWord(std::string_view word) {
  if (word.find('"') != std::string_view::npos) return Unquotable{"a double quote"};
  if (word.find_first_of("\n\r") != std::string_view::npos) return Unquotable{"a line break"};
  if (word.find('\0') != std::string_view::npos) return Unquotable{"a NUL byte"};
  // A leading '#' would make a comment, a leading byte-order mark would be skipped on the
  // script's first line: quotes keep both.
  if (!word.empty() && word.find_first_of(" \t") == std::string_view::npos && word.front() != '#' &&
      !word.starts_with(kByteOrderMark))
    return std::string(word);
  return "\"" + std::string(word) + "\"";
}

std::optional<std::string> JobRecord::Unrecordable(const std::vector<std::string>& words) {
  for (const std::string& word : words) {
    const auto quoted = QuoteWord(word);
    if (!quoted) return "'" + word + "' holds " + quoted.Fault().what;
  }
  return std::nullopt;
}

// All words are checked before _script changes, so a refused command leaves no partial line, and
// QuoteWord below has a value for each word.
std::optional<std::string> JobRecord::Keep(const std::vector<std::string>& words) {
  if (auto fault = Unrecordable(words)) return fault;
  std::string line;
  for (const std::string& word : words) line += (line.empty() ? "" : " ") + *QuoteWord(word);
  _script += line + "\n";
  return std::nullopt;
}

}  // namespace velbatch
