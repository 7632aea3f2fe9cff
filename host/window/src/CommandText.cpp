// The commands as the window shows them.
// SPDX-License-Identifier: Apache-2.0
#include "CommandText.h"

#include <QCoreApplication>

#include "base/Shown.h"
#include "job/JobScript.h"

namespace velbatch {

namespace {

// The words as the script writes them until the line is over `limit` bytes; gives the
// number of words written.
std::size_t Write(const std::vector<std::string>& words, std::size_t limit, std::string& line) {
  std::size_t written = 0;
  for (; written < words.size() && line.size() <= limit; ++written) {
    const auto quoted = QuoteWord(words[written]);
    if (!line.empty()) line += ' ';
    line += quoted ? *quoted : Escaped(words[written]);
  }
  return written;
}

QString LeftOut(std::size_t count) {
  return QCoreApplication::translate("BatchWindow", "[… and %1 more: the saved job holds the whole command]")
      .arg(count);
}

}  // namespace

QString ShownCommand(const std::vector<std::string>& words, std::size_t limit) {
  std::string line;
  const std::size_t written = Write(words, limit, line);
  return written == words.size() ? Text(line) : Text(line) + ' ' + LeftOut(words.size() - written);
}

QString ShownCommands(const std::vector<std::vector<std::string>>& commands, std::size_t limit) {
  QString shown;
  for (const auto& words : commands) {
    const std::size_t used = static_cast<std::size_t>(shown.toUtf8().size());
    if (used > limit) return shown + QStringLiteral("; …");
    shown += (shown.isEmpty() ? QString() : QStringLiteral("; ")) + ShownCommand(words, limit - used);
  }
  return shown;
}

}  // namespace velbatch
