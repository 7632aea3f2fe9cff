// The job-script parser.
// SPDX-License-Identifier: Apache-2.0
#include "job/JobScript.h"

#include <utf8.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace velbatch {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Opens an escaped part of a word, in which a backslash starts an escape.
constexpr std::string_view kEscapedStart = "$'";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool IsComment(std::string_view line) {
  const auto first = line.find_first_not_of(" \t");
  return first != std::string_view::npos && line[first] == '#';
}

// The line without the CR of a CR LF line break.
std::string_view WithoutLineBreak(std::string_view line) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

// The first byte of the text that is not ASCII, or where only a short tail is left: a
// job script is mostly ASCII, and a block's bytes are checked together, many at a time.
const char* SkipAscii(const char* at, const char* end) {
  constexpr std::ptrdiff_t kBlock = 32;
  for (; end - at >= kBlock; at += kBlock) {
    unsigned char bits = 0;
    for (std::ptrdiff_t i = 0; i < kBlock; ++i) bits |= static_cast<unsigned char>(at[i]);
    if (bits & 0x80) break;
  }
  return at;
}

bool IsUtf8(std::string_view text) {
  const char* end = text.data() + text.size();
  return utf8::find_invalid(SkipAscii(text.data(), end), end) == end;
}

constexpr std::uint64_t kOnes = 0x0101010101010101u, kHighs = 0x8080808080808080u;

// The high bit of each byte of the word that equals c (and maybe of bytes after one).
std::uint64_t BytesEqual(std::uint64_t word, char c) {
  const std::uint64_t x = word ^ (kOnes * static_cast<unsigned char>(c));
  return (x - kOnes) & ~x & kHighs;
}

// True when the text is ASCII with neither a NUL nor a CR: a job's lines, which then need
// no closer look. Each block's bytes are all looked at, with no early end, so that the
// compiler checks many at a time.
bool IsPlainAscii(std::string_view text) {
  constexpr std::size_t kBlock = 4096;
  for (std::size_t at = 0; at < text.size(); at += kBlock) {
    unsigned char odd = 0;
    for (const char c : text.substr(at, kBlock)) {
      const auto byte = static_cast<unsigned char>(c);
      odd |= (byte >= 0x80) | (byte == 0) | (byte == '\r');
    }
    if (odd) return false;
  }
  return true;
}

// Nothing when the bytes of the line (its line break dropped) can be a script line; else
// why not. A CR can only be part of a line break: one elsewhere is the break of a script
// saved with CR alone, whose lines would otherwise run together into one.
Status CheckBytes(std::string_view line) {
  if (IsPlainAscii(line)) return {};
  if (line.find('\0') != std::string_view::npos)
    return Failure{"the line holds a NUL byte; a job script is plain UTF-8 text"};
  if (!IsUtf8(line)) return Failure{"the line is not valid UTF-8; save the script as UTF-8 text"};
  if (line.find('\r') != std::string_view::npos)
    return Failure{
        "the line holds a carriage return (CR) before its end, as a script whose lines end in CR alone "
        "does; save the script with LF or CR LF line breaks (and write a CR in a name as $'\\r')"};
  return {};
}

// The most hexadecimal digits that each escape of a code takes, as bash's $'...' does.
std::size_t MostDigits(char letter) { return letter == 'x' ? 2 : letter == 'u' ? 4 : 8; }

// The code of an escape \xHH, \uHHHH or \UHHHHHHHH whose letter is before `at`: its digits,
// two for \x, one to four for \u and one to eight for \U; `at` moves past them. On
// failure, why the escape stands for no character.
Result<char32_t> Code(std::string_view line, std::size_t& at, char letter) {
  const std::size_t start = at;
  while (at < line.size() && at - start < MostDigits(letter) && std::isxdigit(static_cast<unsigned char>(line[at])))
    ++at;
  const std::string escape = "\\" + std::string(1, letter) + std::string(line.substr(start, at - start));
  if (at == start || (letter == 'x' && at - start != 2))
    return Failure{letter == 'x' ? std::string("\\x takes two hexadecimal digits, as in \\x1b")
                                 : escape + " is no escape: \\" + letter + " takes one to " +
                                       (letter == 'u' ? "four" : "eight") + " hexadecimal digits, as in \\u00e9"};
  std::uint32_t code = 0;
  std::from_chars(line.data() + start, line.data() + at, code, 16);
  if (code == 0) return Failure{escape + " is a NUL byte, which no name can hold"};
  if (letter == 'x' && code > 0x7F)
    return Failure{std::string("\\x escapes an ASCII character only; write others as they are, or as \\uHHHH")};
  if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
    return Failure{escape + " is no character: a surrogate, or past U+10FFFF"};
  return static_cast<char32_t>(code);
}

// Appends the character that an escape inside $'...' stands for (the escape's letter at
// `at`) to the word; on failure, why it stands for none. `at` moves past the escape.
Status AppendUnescaped(std::string_view line, std::size_t& at, std::string& word) {
  const char letter = line[at++];
  switch (letter) {
    case '\\':
    case '\'':
    case '"': word += letter; return {};
    case 'n': word += '\n'; return {};
    case 'r': word += '\r'; return {};
    case 't': word += '\t'; return {};
    case 'x':
    case 'u':
    case 'U': break;
    default:
      return Failure{std::string("\\") + letter +
                     " is no escape; inside $'...' write \\\\ \\' \\\" \\n \\r \\t \\xHH, \\uHHHH or \\UHHHHHHHH"};
  }
  VELBATCH_ASSIGN_OR_RETURN(const char32_t code, Code(line, at, letter));
  utf8::append(code, std::back_inserter(word));
  return {};
}

// Appends the escaped part that starts after the $' at `at` to the word; `at` moves past
// its closing quote, or to the end of the line. Gives whether the part is closed on the
// line; on failure, why an escape in it cannot be read.
Result<bool> AppendEscaped(std::string_view line, std::size_t& at, std::string& word) {
  while (at < line.size() && line[at] != '\'') {
    if (line[at] != '\\') {
      word += line[at++];
      continue;
    }
    if (++at == line.size()) break;
    VELBATCH_RETURN_IF_FAILED(AppendUnescaped(line, at, word));
  }
  if (at == line.size()) return false;
  ++at;
  return true;
}

// Appends the quoted part that starts at the quote at `at` to the word; `at` moves past
// its closing quote, or to the end of the line. Gives whether the part is closed on the
// line.
bool AppendQuoted(std::string_view line, std::size_t& at, std::string& word) {
  const auto close = std::min(line.find('"', at + 1), line.size());
  word.append(line.substr(at + 1, close - at - 1));
  at = std::min(close + 1, line.size());
  return close < line.size();
}

constexpr std::string_view kInsideAWord =
    "$' inside a word starts no escaped part, which is a word of its own; write a word that holds $' in double "
    "quotes (\"it$'s.VELPart\"), or the whole word as one escaped part ($'it\\'s.VELPart')";
constexpr std::string_view kJoined =
    "an escaped part $'...' is a word of its own: put a blank after its closing quote, or write the whole word "
    "inside it";
// Where the plain run from `at` ends: at a blank, a quote or a "$" that may open an
// escaped part, or at the line's end. A job's chosen paths are long runs of plain bytes,
// so eight are looked at together.
std::size_t PlainRunEnd(std::string_view line, std::size_t at) {
  for (std::uint64_t word; line.size() - at >= 8; at += 8) {
    std::memcpy(&word, line.data() + at, sizeof word);
    if (BytesEqual(word, ' ') | BytesEqual(word, '\t') | BytesEqual(word, '"') | BytesEqual(word, '$')) break;
  }
  while (at < line.size() && !IsBlank(line[at]) && line[at] != '"' && line[at] != '$') ++at;
  return at;
}

// A part of the last word left open at the end of a line: a fault in a script, a word
// still being typed at a prompt.
enum class OpenPart { kNone, kQuote, kEscaped };

struct ScannedLine {
  std::vector<std::string> words;
  std::size_t lastStart = 0;  // where the last word starts
  OpenPart open = OpenPart::kNone;
};

// Appends the escaped part at `i` to the line's last word, which it must be the whole of,
// and moves `i` past it; on failure, why it cannot be read. An escaped part is a word of
// its own, as velbatch writes one: a line that holds "it$'s" as plain text is refused
// rather than read as an escape, so that it can never name another file than the one it
// was written for.
Status ScanEscapedWord(std::string_view line, std::size_t& i, ScannedLine& scanned) {
  if (i != scanned.lastStart) return Failure{std::string(kInsideAWord)};
  VELBATCH_ASSIGN_OR_RETURN(const bool closed, AppendEscaped(line, i += kEscapedStart.size(), scanned.words.back()));
  if (!closed) scanned.open = OpenPart::kEscaped;
  if (closed && i < line.size() && !IsBlank(line[i])) return Failure{std::string(kJoined)};
  return {};
}

// The words of one line; on failure, why an escape in them cannot be read.
Result<ScannedLine> ScanWords(std::string_view line) {
  ScannedLine scanned;
  std::size_t i = 0;
  while (i < line.size()) {
    if (IsBlank(line[i])) {
      ++i;
      continue;
    }
    // A word runs to the next blank outside quotes; quoted and escaped parts join the word.
    scanned.lastStart = i;
    std::string& word = scanned.words.emplace_back();
    while (i < line.size() && !IsBlank(line[i])) {
      if (line[i] == '"') {
        if (!AppendQuoted(line, i, word)) scanned.open = OpenPart::kQuote;
      } else if (line.substr(i).starts_with(kEscapedStart)) {
        VELBATCH_RETURN_IF_FAILED(ScanEscapedWord(line, i, scanned));
      } else {
        const std::size_t stop = PlainRunEnd(line, i + 1);
        word.append(line.substr(i, stop - i));
        i = stop;
      }
    }
  }
  return scanned;
}

// The words of one line, or the reason it cannot be read.
Result<std::vector<std::string>> SplitWords(std::string_view line) {
  VELBATCH_ASSIGN_OR_RETURN(ScannedLine scanned, ScanWords(line));
  switch (scanned.open) {
    case OpenPart::kNone: return std::move(scanned.words);
    case OpenPart::kQuote: return Failure{"a double quote is not closed on this line"};
    case OpenPart::kEscaped: return Failure{"an escaped part $'...' is not closed on this line"};
  }
  return Failure{"the line cannot be read"};
}

bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7F'; }

// True when the UTF-8 text at `at` starts with a C1 control character (U+0080 to U+009F),
// which no terminal shows as a character: its lead byte and one of 32 continuations.
bool IsC1Control(std::string_view text, std::size_t at) {
  return text[at] == '\xC2' && at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) < 0xA0;
}

bool NeedsEscapes(std::string_view word) {
  for (std::size_t at = 0; at < word.size(); ++at)
    if (word[at] == '"' || IsControl(word[at]) || IsC1Control(word, at)) return true;
  return false;
}

void AppendHex(std::string& out, const char* escape, unsigned code, int digits) {
  constexpr char hex[] = "0123456789abcdef";
  out += escape;
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += hex[(code >> shift) & 0xF];
}

// The UTF-8 word as an escaped part: $'...', with a backslash before each backslash and
// single quote, and the control characters written as escapes (the C1 ones as \u).
std::string EscapedPart(std::string_view word) {
  std::string escaped(kEscapedStart);
  for (std::size_t at = 0; at < word.size(); ++at) {
    const char c = word[at];
    switch (c) {
      case '\\': escaped += "\\\\"; break;
      case '\'': escaped += "\\'"; break;
      case '\n': escaped += "\\n"; break;
      case '\r': escaped += "\\r"; break;
      case '\t': escaped += "\\t"; break;
      default:
        if (IsControl(c)) AppendHex(escaped, "\\x", static_cast<unsigned char>(c), 2);
        else if (IsC1Control(word, at)) AppendHex(escaped, "\\u", static_cast<unsigned char>(word[++at]), 4);
        else escaped += c;
    }
  }
  return escaped + "'";
}

}  // namespace

ScriptCheck ScriptReader::CheckLine(std::size_t end) {
  const std::string_view line = WithoutLineBreak(std::string_view(_content).substr(_lineStart, end - _lineStart));
  if (line.size() > _limits.line)
    return ScriptError{_line, "the line is longer than " + std::to_string(_limits.line >> 20) +
                                  " MiB, the most a line of a job script may hold"};
  if (Status bytes = CheckBytes(line); !bytes) return ScriptError{_line, bytes.Fault().message};
  return {};
}

ScriptCheck ScriptReader::Add(std::string_view bytes) {
  if (!_checked) return _checked;
  const std::size_t from = _content.size();
  if (from + bytes.size() > _limits.script) {
    _checked = ScriptError{_line, "the job script is larger than " + std::to_string(_limits.script >> 20) +
                                      " MiB, the most velbatch reads; split the job"};
    return _checked;
  }
  _content.append(bytes);
  for (auto end = _content.find('\n', from); end != std::string::npos; end = _content.find('\n', _lineStart)) {
    if (!(_checked = CheckLine(end))) return _checked;
    _lineStart = end + 1;
    ++_line;
  }
  // The line still open: its bytes so far, before its end arrives (a CR there may be the
  // start of its line break).
  const std::size_t open = std::max(from, _lineStart);
  if (std::string_view(_content).substr(open).find('\0') != std::string_view::npos ||
      WithoutLineBreak(std::string_view(_content).substr(_lineStart)).size() > _limits.line)
    _checked = CheckLine(_content.size());
  return _checked;
}

ScriptCheck ScriptReader::Finish() {
  if (_checked) _checked = CheckLine(_content.size());
  return _checked;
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
    line = WithoutLineBreak(line);
    if (Status bytes = CheckBytes(line); !bytes) return ScriptError{number, bytes.Fault().message};
    if (IsComment(line)) continue;
    auto words = SplitWords(line);
    if (!words) return ScriptError{number, words.Fault().message};
    if (!words->empty()) commands.push_back({number, std::move(*words)});
  }
  return commands;
}

Result<WordAtCursor> ReadWordAtCursor(std::string_view toCursor) {
  VELBATCH_ASSIGN_OR_RETURN(ScannedLine scanned, ScanWords(toCursor));
  std::vector<std::string>& words = scanned.words;
  // A blank outside quotes ends the last word: the word at the cursor is not begun.
  if (words.empty() || (scanned.open == OpenPart::kNone && IsBlank(toCursor.back())))
    return WordAtCursor{std::move(words), {}, toCursor.size()};
  std::string word = std::move(words.back());
  words.pop_back();
  return WordAtCursor{std::move(words), std::move(word), scanned.lastStart};
}

Result<std::string> QuoteWord(std::string_view word) {
  if (word.find('\0') != std::string_view::npos) return Failure{"'" + std::string(word) + "' holds a NUL byte"};
  if (!utf8::is_valid(word.begin(), word.end()))
    return Failure{"'" + std::string(word) + "' holds bytes that are not UTF-8"};
  // A double quote or a control character (a line break, say) only an escaped part can
  // hold, or show as itself; Windows names hold neither, so their backslashes stay as they are.
  if (NeedsEscapes(word)) return EscapedPart(word);
  // A leading '#' would make a comment, a leading byte-order mark would be skipped on the
  // script's first line, a $' would open an escaped part: quotes keep all three.
  if (!word.empty() && word.find_first_of(" \t") == std::string_view::npos && word.front() != '#' &&
      !word.starts_with(kByteOrderMark) && word.find(kEscapedStart) == std::string_view::npos)
    return std::string(word);
  return "\"" + std::string(word) + "\"";
}

Result<std::string> ScriptLine(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& word : words) {
    VELBATCH_ASSIGN_OR_RETURN(const std::string quoted, QuoteWord(word));
    line += (line.empty() ? "" : " ") + quoted;
  }
  return line;
}

Status JobRecord::Keep(const std::vector<std::string>& words) {
  VELBATCH_ASSIGN_OR_RETURN(const std::string line, ScriptLine(words));
  _script += line + "\n";
  return {};
}

}  // namespace velbatch
