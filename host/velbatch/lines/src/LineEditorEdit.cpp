// The line editor through libedit's readline interface. Its completion is a C callback,
// so the editor of the session is reached through one pointer while it reads.
// SPDX-License-Identifier: Apache-2.0
#include <editline/readline.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "lines/LineEditor.h"
#include "lines/TerminalInput.h"

namespace velbatch {

namespace {

const LineEditor::Completer* gCompleter = nullptr;

// libedit's completion, asked of the session's completer. With no word breaks, libedit
// takes the whole line up to the cursor for the word and replaces it with the first
// match: the line with its word completed, exactly as the completer wrote it. The other
// matches are the choices libedit lists when there are several.
char** Matches(const char*, int, int) {
  rl_attempted_completion_over = 1;  // nothing but what the session offers
  const std::string_view toCursor(rl_line_buffer, static_cast<std::size_t>(rl_point));
  // A line of one quote alone is the one that libedit leaves out of the word.
  if (toCursor == "\"" || toCursor == "'") return nullptr;
  const Completion completion = (*gCompleter)(toCursor);
  if (completion.choices.empty()) return nullptr;
  const std::size_t listed = completion.choices.size() > 1 ? completion.choices.size() : 0;
  auto** matches = static_cast<char**>(std::calloc(listed + 2, sizeof(char*)));
  if (!matches) return nullptr;
  matches[0] = strdup(completion.line.c_str());
  for (std::size_t i = 0; i < listed; ++i) matches[i + 1] = strdup(completion.choices[i].c_str());
  return matches;
}

// Called by libedit's C code, which no exception may cross: without the memory to look,
// there is nothing to offer.
char** Complete(const char* text, int start, int end) {
  try {
    return Matches(text, start, end);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

// The terminal's text is UTF-8, as every name velbatch takes: libedit decodes what is
// typed through the locale's character type, which the program otherwise leaves "C".
// The locale is made once for the process (making one reads the system's locale files).
class Utf8Characters {
public:
  Utf8Characters() {
    static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    if (utf8) _before = uselocale(utf8);
  }
  ~Utf8Characters() {
    if (_before) uselocale(_before);
  }
  Utf8Characters(const Utf8Characters&) = delete;
  Utf8Characters& operator=(const Utf8Characters&) = delete;

private:
  locale_t _before = nullptr;
};

}  // namespace

LineEditor::LineEditor(Completer complete) : _complete(std::move(complete)) {
  rl_readline_name = "velbatch";
  rl_attempted_completion_function = Complete;
  rl_basic_word_break_characters = "";
  rl_completion_append_character = '\0';  // the completer writes the blank after a whole word
  rl_getc_function = ReadTypedCharacter;
  const Utf8Characters utf8;  // libedit starts here, and looks at the characters once
  using_history();
  // A C1 control (U+0080 to U+009F) is a character of the line as any other: libedit's
  // keys would take it for an editing command (U+008C clears the screen).
  for (int c1 = 0x80; c1 < 0xA0; ++c1) rl_bind_key(c1, rl_insert);
}

LineEditor::~LineEditor() {
  clear_history();
  gCompleter = nullptr;
}

std::optional<std::string> LineEditor::Read(const std::string& prompt) {
  gCompleter = &_complete;
  const Utf8Characters utf8;
  const std::unique_ptr<char, decltype(&std::free)> line(readline(prompt.c_str()), &std::free);
  if (!line) return std::nullopt;
  if (*line) add_history(line.get());
  return TypedLine(line.get());
}

}  // namespace velbatch
