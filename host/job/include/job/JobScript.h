// The job-script parser of velbatch: one command a line, words split at blanks, double
// quotes around a word that holds blanks, a backslash an ordinary character, and $'...'
// for a word that holds what no quotes can (a double quote, a line break).
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"

namespace velbatch {

struct ScriptCommand {
  int line;  // from 1
  std::vector<std::string> words;
};

struct ScriptError {
  int line;
  std::string message;
};

using ParsedScript = Result<std::vector<ScriptCommand>, ScriptError>;
// Nothing, or the fault of the script so far.
using ScriptCheck = Result<void, ScriptError>;

// The most that velbatch reads of a job script; docs/velbatch.md states them.
struct ScriptLimits {
  std::size_t script = std::size_t{256} << 20;  // bytes in all
  std::size_t line = std::size_t{64} << 20;     // bytes of one line, its line break not counted
};

// Takes a script as its bytes arrive and refuses it at its first fault: a NUL byte, a
// line that is not UTF-8, a CR that is not part of a line break, a line or a script over
// its limit. So an endless stream (a
// device, a pipe) is refused as soon as its bytes are wrong, and never held whole.
class ScriptReader {
public:
  explicit ScriptReader(ScriptLimits limits = {}) : _limits(limits) {}
  // Takes the next bytes; the fault, once there is one (later calls repeat it).
  ScriptCheck Add(std::string_view bytes);
  // Ends the script: the fault of its last line, or an earlier one.
  ScriptCheck Finish();
  // Everything read so far.
  std::string_view Content() const { return _content; }
  // Makes room for a script of that many bytes (a file's size, say), up to the script's
  // limit, so that a large one is not copied as it grows.
  void Expect(std::size_t bytes) { _content.reserve(std::min(bytes, _limits.script)); }

private:
  ScriptCheck CheckLine(std::size_t end);

  ScriptLimits _limits;
  std::string _content;
  std::size_t _lineStart = 0;  // where the line not yet checked starts
  int _line = 1;
  ScriptCheck _checked;  // the fault, once there is one
};

// Splits the whole script into commands, one per line that holds a word; blank lines and
// lines whose first character (after blanks) is '#' give none. A trailing CR is dropped
// (a CR LF line break), and so is a UTF-8 byte-order mark at the start.
// A word is split at blanks outside quotes; a part in double quotes is taken as it
// stands. An escaped part $'...' is a word of its own, in which a backslash starts an
// escape (\\ \' \" \n \r \t; \xHH, an ASCII character; \uHHHH and \UHHHHHHHH, one to
// four or eight hexadecimal digits, any character but NUL). The script is refused at its
// first fault: a NUL byte, bytes that are not UTF-8, a CR before the end of a line (the
// line breaks of a script saved with CR alone), a quote or escaped part left open at the
// end of a line, an escape that stands for no character, or a $' that is not the start
// of a word, or an escaped part that does not end one (a line that holds "it$'s" as
// plain text is refused, never read as an escape).
ParsedScript ParseJobScript(std::string_view content);

// The word at the cursor of a line being typed, as a script would read the line so far.
struct WordAtCursor {
  std::vector<std::string> before;  // the words before it
  std::string word;                 // as far as it goes (a double quote or an escaped part may still be open)
  std::size_t start;                // the byte of the line where it starts: the cursor, for a word not begun
};

// Reads the line up to the cursor for the word there, as ParseJobScript reads a line; on
// failure, why the line cannot be read so far (an escape that stands for no character).
Result<WordAtCursor> ReadWordAtCursor(std::string_view toCursor);

// The word as a script writes it: as it is where it can be; in double quotes when it is
// empty, holds a blank or a $', or starts with '#' or a byte-order mark; as an escaped
// part $'...' when it holds a double quote or a control character (a line break, a tab;
// a C1 control, U+0080 to U+009F, written as \u0080 to \u009f).
// On failure, what it holds that no script can: "'WORD' holds a NUL byte" (or "bytes that
// are not UTF-8"), the word as it is.
Result<std::string> QuoteWord(std::string_view word);

// The command as one line of a job script, each word written as QuoteWord writes it; on
// failure, QuoteWord's for the first word that no script can hold.
Result<std::string> ScriptLine(const std::vector<std::string>& words);

// The commands that ran, kept as a job script that replays them.
class JobRecord {
public:
  // Keeps the command as one line. When ScriptLine refuses it, keeps nothing and gives
  // the reason.
  Status Keep(const std::vector<std::string>& words);
  const std::string& Script() const { return _script; }

private:
  std::string _script = "# A job recorded by velbatch; replay it with: velbatch FILE\n";
};

}  // namespace velbatch
