// The language look-up: locale names to resource folder names, from the environment.
// SPDX-License-Identifier: Apache-2.0
#include "startup/Language.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#endif

namespace velbatch {

bool IsLanguageName(std::string_view name) {
  return !name.empty() && name.size() <= kLanguageNameLimit &&
         std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

std::string LanguageOfLocale(std::string_view locale) {
  const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
  if (name == "C" || name == "POSIX" || !IsLanguageName(name)) return "en";
  std::string language(name);
  // Windows and BCP 47 write "zh-CN" where the folders, as POSIX locales, write "zh_CN".
  std::replace(language.begin(), language.end(), '-', '_');
  return language;
}

#ifdef _WIN32
std::string EnvironmentLanguage() {
  // The interface language first, as the user chose it for menus and dialogs; the locale
  // for formats only when the interface language has no name.
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  if (LCIDToLocaleName(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), name, LOCALE_NAME_MAX_LENGTH, 0) == 0 &&
      GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH) == 0)
    return "en";
  // Locale names are ASCII; anything else is no language of ours.
  std::string narrow;
  for (const wchar_t* c = name; *c; ++c) narrow += *c < 0x80 ? static_cast<char>(*c) : '?';
  return LanguageOfLocale(narrow);
}
#else
std::string EnvironmentLanguage() {
  // The order in which the C library itself decides the language of messages.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return LanguageOfLocale(value);
  }
  return "en";
}
#endif

}  // namespace velbatch
