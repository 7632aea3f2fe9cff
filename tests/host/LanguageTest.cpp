// Locale names to the resource folders' language names.
#include "startup/Language.h"

#include <gtest/gtest.h>

namespace velbatch {
namespace {

TEST(Language, KeepsLanguageAndTerritoryOfALocaleName) {
  const std::pair<const char*, const char*> cases[] = {
      {"de_AT.UTF-8", "de_AT"}, {"zh_CN.UTF-8", "zh_CN"}, {"fr_FR@euro", "fr_FR"}, {"ja", "ja"},
      {"zh-CN", "zh_CN"},  // as Windows names it
      {"C", "en"}, {"C.UTF-8", "en"}, {"POSIX", "en"}, {"", "en"}, {"../fr", "en"}, {"fr/../..", "en"},
  };
  for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

}  // namespace
}  // namespace velbatch
