// A catalog in the session's language: each text from the most specific language that
// has it (de_AT, then de, then English), and a malformed file of any of them refused.
// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <fstream>

#include "TempDirectory.h"
#include "VELMsgCatalog.h"
#include "velsim/sim/Observe.h"
#include "velsim/sim/Session.h"

namespace {

namespace fs = std::filesystem;

class LanguageFallback : public ::testing::Test {
protected:
  LanguageFallback() {
    Write("en", "A = a in English\nB = b in English\nC = c in English\n");
    Write("de", "A = a auf Deutsch\nB = b auf Deutsch\n");
    Write("de_AT", "B = b auf Österreichisch\n");
  }
  void Write(const std::string& language, const std::string& content) {
    fs::create_directories(resources.Path() / language);
    std::ofstream(resources.Path() / language / "Texts.catalog", std::ios::binary) << content;
  }
  // The texts of A, B and C in a session of that language; empty when the catalog is refused.
  std::vector<std::string> Texts(const std::string& language) {
    velsim::Session session({resources.Text(), language});
    VELMsgCatalog catalog;
    const bool loaded = catalog.LoadMsgCatalog("Texts", nullptr) == 1;
    refused = velsim::RefusedResourceFiles();
    if (!loaded) return {};
    std::vector<std::string> texts;
    for (const char* key : {"A", "B", "C"})
      texts.emplace_back(catalog.GetCatalogMsg(key).BuildMessage(nullptr).ConvertToChar());
    VELMsgCatalog::UnloadMsgCatalog("Texts");
    return texts;
  }

  quondix::test::TempDirectory resources;
  std::vector<velsim::ResourceError> refused;
};

TEST_F(LanguageFallback, TakesEachTextFromTheMostSpecificLanguageThatHasIt) {
  using Strings = std::vector<std::string>;
  EXPECT_EQ(Texts("de_AT"), (Strings{"a auf Deutsch", "b auf Österreichisch", "c in English"}));
  EXPECT_EQ(Texts("de"), (Strings{"a auf Deutsch", "b auf Deutsch", "c in English"}));
  EXPECT_EQ(Texts("de_CH"), (Strings{"a auf Deutsch", "b auf Deutsch", "c in English"}));
  EXPECT_EQ(Texts("pt_BR"), (Strings{"a in English", "b in English", "c in English"}));
  EXPECT_TRUE(refused.empty());
}

TEST_F(LanguageFallback, RefusesTheCatalogWhenAFileOfTheChainIsMalformed) {
  Write("de", "A = a auf Deutsch\nno equals sign\n");
  EXPECT_TRUE(Texts("de_AT").empty()) << "never replaced by the English text";
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].Describe(),
            velsim::Utf8OfPath(resources.Path() / "de" / "Texts.catalog") + ":2: expected 'key = text'");
}

}  // namespace
