// The window's own texts and those of Qt's dialogs, in the language the host chose for the
// panel.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QCoreApplication>
#include <string>

#include "base/Result.h"

namespace velbatch {

// Installs the translations of the window's texts (built into the program) and of Qt's
// own (Qt's translations folder) for `language`, each from the most specific that has
// them, as the panel's texts are found: de_AT, then de, else English. Fails, saying so
// for the user, when the window speaks the language and Qt's own texts for it are
// missing: the window then runs with those in English.
Status InstallTranslations(QCoreApplication& application, const std::string& language);

}  // namespace velbatch
