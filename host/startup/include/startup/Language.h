// The language of the panel's texts: named on the command line, or the user's own from
// the environment (POSIX) or the system's interface language (Windows).
#pragma once

#include <string>
#include <string_view>

namespace velbatch {

// True when the name can name a folder of the resource directory and nothing outside it:
// letters, digits, '-' and '_' only.
bool IsLanguageName(std::string_view name);

// The language of a locale name, as the resource folders name it: "de_AT.UTF-8@euro" gives
// "de_AT", "zh-CN" gives "zh_CN"; "C", "POSIX" and what names no language give "en".
std::string LanguageOfLocale(std::string_view locale);

// The user's language: on POSIX the first set one of LC_ALL, LC_MESSAGES and LANG, on
// Windows the user's interface language; "en" when none is found.
std::string EnvironmentLanguage();

}  // namespace velbatch
