// Locale names to the resource folders' language names.
// SPDX-License-Identifier: Apache-2.0
#include "startup/Language.h"

#include <gtest/gtest.h>

namespace velbatch {
namespace {

TEST(Language, KeepsLanguageAndTerritoryOfALocaleName) {
  const std::pair<const char*, const char*> cases[] = {
      {"de_AT.UTF-8", "de_AT"},
      {"zh_CN.UTF-8", "zh_CN"},
      {"fr_FR@euro", "fr_FR"},
      {"ja", "ja"},
      {"zh-CN", "zh_CN"},  // as Windows names it
      {"C", "en"},
      {"C.UTF-8", "en"},
      {"POSIX", "en"},
      {"", "en"},
      {"../fr", "en"},
      {"fr/../..", "en"},
  };
  for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

// A locale whose language is longer than a language name falls back to English, as one
// without texts does, rather than naming a folder the system cannot look for.
TEST(Language, OfALocaleTooLongForANameIsEnglish) {
  EXPECT_EQ(LanguageOfLocale(std::string(kLanguageNameLimit, 'a') + ".UTF-8"), std::string(kLanguageNameLimit, 'a'));
  EXPECT_EQ(LanguageOfLocale(std::string(kLanguageNameLimit + 1, 'a') + ".UTF-8"), "en");
}

}  // namespace
}  // namespace velbatch
