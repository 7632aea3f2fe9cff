// How the window shows the commands of the job: as the job script writes them, long ones
// cut where a text widget would take long to lay them out.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QString>
#include <string>
#include <vector>

namespace velbatch {

inline QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// The command as the job script writes it (a word that no script can hold escaped, as a
// message shows it); after `limit` bytes the rest is left out, with a note of how many
// words that is.
QString ShownCommand(const std::vector<std::string>& words, std::size_t limit);

// Several commands so, joined by "; ", the whole within `limit` bytes.
QString ShownCommands(const std::vector<std::vector<std::string>>& commands, std::size_t limit);

}  // namespace velbatch
