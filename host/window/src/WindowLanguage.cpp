// Loading the window's translations and Qt's.
// SPDX-License-Identifier: Apache-2.0
#include "window/WindowLanguage.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace velbatch {

namespace {

// Where the build puts the window's translations among the program's resources.
constexpr const char* kWindowTexts = ":/i18n";

// A translator for `name_language`, then `name_language` less its last part, and so on;
// null when none is found.
QTranslator* Load(QCoreApplication& application, const QString& name, const QString& language, const QString& folder) {
  auto* translator = new QTranslator(&application);
  // QTranslator drops the name's parts from the end, at '_' and '.', until a file is found.
  if (translator->load(name + '_' + language, folder)) {
    QCoreApplication::installTranslator(translator);
    return translator;
  }
  delete translator;
  return nullptr;
}

}  // namespace

Status InstallTranslations(QCoreApplication& application, const std::string& language) {
  const QString name = QString::fromStdString(language);
  QLocale::setDefault(QLocale(name));
  if (!Load(application, "velbatch-window", name, kWindowTexts)) return {};  // English
  const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (Load(application, "qtbase", name, qtFolder)) return {};
  return Failure{"Qt's own texts (its file dialogs' buttons and labels) in " + language + " are not in " +
                 qtFolder.toStdString() + ", so they stay English: install qt6-translations-l10n"};
}

}  // namespace velbatch
