// The job-script parser of velbatch: one command a line, words split at blanks, double
// quotes around a word that holds blanks, a backslash an ordinary character.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velbatch {

struct ScriptCommand {
  int line;  // from 1
  std::vector<std::string> words;
};

struct ScriptError {
  int line;
  std::string message;
};

using ParsedScript = std::variant<std::vector<ScriptCommand>, ScriptError>;

// Splits the whole script into commands, one per line that holds a word; blank lines and
// lines whose first character (after blanks) is '#' give none. A trailing CR is dropped.
// The script is refused at its first fault: a NUL byte, bytes that are not UTF-8, or a
// double quote left open at the end of a line.
ParsedScript ParseJobScript(std::string_view content);

// The word as a script would have to write it: quoted when it is empty or holds a blank.
// Null when no script can hold it (a double quote, a line break, a NUL byte).
std::variant<std::string, std::nullptr_t> QuoteWord(std::string_view word);

// The commands that ran, kept as a job script that replays them.
class JobRecord {
public:
  // Keeps the command as one line; false, keeping nothing, when a word holds what no
  // script can (a double quote, say in a path made absolute from a directory whose name
  // has one).
  bool Keep(const std::vector<std::string>& words);
  const std::string& Script() const { return _script; }

private:
  std::string _script = "# A job recorded by velbatch; replay it with: velbatch FILE\n";
};

}  // namespace velbatch
