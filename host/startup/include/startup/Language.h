// The language of the panel's texts: named on the command line, or the user's own from
// the environment (POSIX) or the system's interface language (Windows).
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velbatch {

// The longest language name: the longest tag that BCP 47 asks every program to take, and
// far within the longest name of a folder.
constexpr std::size_t kLanguageNameLimit = 35;

// True when the name can name a folder of the resource directory and nothing outside it:
// letters, digits, '-' and '_' only, at most kLanguageNameLimit of them.
bool IsLanguageName(std::string_view name);

// The language of a locale name, as the resource folders name it: "de_AT.UTF-8@euro" gives
// "de_AT", "zh-CN" gives "zh_CN"; "C", "POSIX" and what names no language give "en".
std::string LanguageOfLocale(std::string_view locale);

// The user's language: on POSIX the first set one of LC_ALL, LC_MESSAGES and LANG, on
// Windows the user's interface language; "en" when none is found.
std::string EnvironmentLanguage();

}  // namespace velbatch
