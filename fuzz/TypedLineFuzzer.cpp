// Fuzzes the interactive session's reading of what is typed at its terminal, with any
// text in any split into reads: velbatch's own line editor reads it from a
// pseudo-terminal as it reads a user's, each line must come out exactly as it was typed,
// and the session must read it as a job script holding the same bytes reads that line,
// or refuse it where the script is refused.
// SPDX-License-Identifier: Apache-2.0
#include <editline/readline.h>
#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Printable.h"
#include "Require.h"
#include "job/JobScript.h"
#include "lines/LineEditor.h"
#include "lines/SessionLine.h"

namespace {

using quondix::fuzz::Printable;
using quondix::fuzz::Require;

// The most that an input types: until the line editor takes the terminal out of its line
// mode, the terminal holds what is typed in a buffer of 4,095 bytes a line.
constexpr std::size_t kMostTyped = 4000;

// What an input types: its bytes but the keys among them, in the reads that take them.
// A C0 control or DEL is a key at a terminal, which the terminal's line discipline or the
// line editor acts on (Enter, Tab, Ctrl-C, an arrow's ESC), never a character of the
// line: they are left out, but the line break. A last line is ended with Enter.
struct Typed {
  Typed(const std::uint8_t* data, std::size_t size);

  std::string text;
  std::vector<std::string> lines;  // without their line breaks
  std::vector<std::string_view> reads;
};

bool IsKey(unsigned char byte) { return (byte < 0x20 && byte != '\n') || byte == 0x7F; }

// Each read takes as many bytes as its first byte's low four bits say, and one more.
Typed::Typed(const std::uint8_t* data, std::size_t size) {
  for (std::size_t at = 0; at < size && text.size() < kMostTyped; ++at)
    if (!IsKey(data[at])) text += static_cast<char>(data[at]);
  if (text.empty() || text.back() != '\n') text += '\n';
  const std::string_view all = text;
  for (std::size_t at = 0; at < all.size(); at += reads.back().size())
    reads.push_back(all.substr(at, 1 + (static_cast<unsigned char>(all[at]) & 0x0F)));
  for (std::size_t start = 0; start < all.size();) {
    const std::size_t end = all.find('\n', start);
    lines.emplace_back(all.substr(start, end - start));
    start = end + 1;
  }
}

// A pseudo-terminal as the session's standard input and the line editor's output, for
// the process: what is typed goes in at its far side. libedit edits a line only where its
// input and its output are both terminals, which it learns once, as the first editor
// starts it; what it echoes then goes to the null device, as no one reads it, and what the
// terminal itself echoes of what was typed is read away after each input.
class Terminal {
public:
  Terminal() {
    int user = -1;
    Require(openpty(&_keyboard, &user, nullptr, nullptr, nullptr) == 0 && dup2(user, STDIN_FILENO) == 0 &&
                fcntl(_keyboard, F_SETFL, O_NONBLOCK) == 0,
            "the fuzzer has a terminal");
    rl_instream = stdin;
    rl_outstream = fdopen(user, "w");
    { const velbatch::LineEditor first(Nothing); }
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    Require(nowhere >= 0 && dup2(nowhere, fileno(rl_outstream)) >= 0 && close(nowhere) == 0,
            "the line editor's echo goes nowhere");
  }

  // Completes nothing: what is typed holds no Tab.
  static velbatch::Completion Nothing(std::string_view) { return {}; }

  // Types the keys at once: the line editor reads them a byte at a time, however they come.
  void Type(std::string_view keys) const {
    while (!keys.empty()) {
      const ssize_t written = write(_keyboard, keys.data(), keys.size());
      Require(written > 0 || errno == EINTR, "the terminal takes what is typed");
      if (written > 0) keys.remove_prefix(static_cast<std::size_t>(written));
    }
  }

  // Reads away what the terminal echoed.
  void Forget() const {
    char echoed[4096];
    while (read(_keyboard, echoed, sizeof echoed) > 0) continue;
  }

  // What was typed and not yet read.
  static int Unread() {
    int bytes = 0;
    Require(ioctl(STDIN_FILENO, FIONREAD, &bytes) == 0, "the terminal says what it holds");
    return bytes;
  }

private:
  int _keyboard = -1;
};

// A terminal's text is no file: a script that holds the same bytes holds them after its
// first line, as only a file's very start may hold a byte-order mark.
constexpr std::string_view kFirstLine = "# typed at the terminal\n";

// The line as a script holding it reads it.
velbatch::ParsedScript AsScriptLine(const std::string& line) {
  return velbatch::ParseJobScript(std::string(kFirstLine) + line);
}

// What the session makes of a typed line: the words the script reads, or a refusal where
// the script refuses the line, with a message it can print; and a command it takes is
// kept in the session's record as a line that reads as the same words.
bool CheckSessionLine(const std::string& line) {
  const auto session = velbatch::SessionWords(line);
  const velbatch::ParsedScript script = AsScriptLine(line);
  if (!script) {
    Require(!session, "a line that a script refuses is refused as typed");
    Require(Printable(session.Fault().message), "a refused line's message can be printed as it is");
    return false;
  }
  const std::vector<std::string> words = script->empty() ? std::vector<std::string>{} : script->front().words;
  Require(session && *session == words, "a typed line reads as the same words as a script's line of the same bytes");
  if (words.empty()) return true;
  const auto recorded = velbatch::ScriptLine(words);
  Require(static_cast<bool>(recorded), "every command typed can be recorded");
  const velbatch::ParsedScript replayed = velbatch::ParseJobScript(*recorded);
  Require(replayed && replayed->size() == 1 && replayed->front().words == words,
          "the record keeps a typed command as it ran");
  return true;
}

// The whole text as a job script read in the same pieces, as velbatch reads a script
// file: taken whole when every line is taken as typed, else refused at a line that is
// refused as typed (its bytes are checked as they arrive, before its words are read, so
// that may be a later one than the first).
void CheckScript(const Typed& typed, const std::vector<bool>& taken) {
  velbatch::ScriptReader reader;
  velbatch::ScriptCheck read = reader.Add(kFirstLine);
  for (const std::string_view piece : typed.reads)
    if (read) read = reader.Add(piece);
  if (read) read = reader.Finish();
  if (read)
    Require(reader.Content().substr(kFirstLine.size()) == typed.text, "a script the reader takes is taken whole");
  const velbatch::ParsedScript script =
      read ? velbatch::ParseJobScript(reader.Content()) : velbatch::ParsedScript(read.Fault());
  const bool whole = std::find(taken.begin(), taken.end(), false) == taken.end();
  if (script) Require(whole, "a script is taken whole when every line of it is taken as typed");
  else
    Require(!whole && script.Fault().line >= 2 && static_cast<std::size_t>(script.Fault().line) <= taken.size() + 1 &&
                !taken[static_cast<std::size_t>(script.Fault().line) - 2],
            "a script is refused at a line that is refused as typed");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Terminal terminal;
  const Typed typed(data, size);
  velbatch::LineEditor editor(Terminal::Nothing);  // one for each input, whose history goes with it
  terminal.Type(typed.text);
  std::vector<bool> taken;
  for (const std::string& line : typed.lines) {
    const std::optional<std::string> read = editor.Read("velbatch> ");
    Require(read && *read == line, "a line reaches the session exactly as typed, no byte dropped, doubled or changed");
    taken.push_back(CheckSessionLine(line));
  }
  Require(Terminal::Unread() == 0, "the session reads what was typed a line at a time, and no more");
  terminal.Forget();
  CheckScript(typed, taken);
  return 0;
}
