// velbatch in its user's language: every title and message of the panel in each shipped
// language, and the language taken from the command line or the environment.
// SPDX-License-Identifier: Apache-2.0
#include <algorithm>

#include "VelbatchRun.h"
#include "velsim/records/ResourceFile.h"

namespace velbatch::test {
namespace {

namespace fs = std::filesystem;

// A message (no target directory yet), the options dialog, and the panel drawn.
constexpr std::string_view kScript = "press _BtnAddFile\nchoose a.VELPart\nok\npress Options\nshow\n";

class Languages : public HostTest {
protected:
  Languages() {
    Touch(root / "a.VELPart");
    WriteFile(root / "job", kScript);
  }
  // velbatch with the job, its locale variables only those given ("LANG=de_AT.UTF-8").
  Outcome Run(const std::vector<std::string>& environment, const std::vector<std::string>& options = {}) {
    std::vector<std::string> arguments{"-u", "LC_ALL", "-u", "LC_MESSAGES", "-u", "LANG"};
    arguments.insert(arguments.end(), environment.begin(), environment.end());
    arguments.emplace_back(VELBATCH_FILE);
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.emplace_back("job");
    return Velbatch(arguments, root, "", "/usr/bin/env");
  }
};

// The keys of the texts that the script shows: the panel's and the options dialog's
// titles, the list's column titles, and the message's title and text.
constexpr const char* kShownKeys[] = {
    "_GlobalToolsFrame.Title",     "_LblTargetDir.Title",       "_BtnBrowseTargetDir.Title",
    "_LblExtOutput.Title",         "_LblMultiList.Title",       "_BtnAddFile.Title",
    "_BtnRemoveFile.Title",        "PanelOptions.Title",        "notif2.Title",
    "FrameButtons.Options.Title",  "GlobalFrame.MultList.Name", "GlobalFrame.MultList.Input",
    "GlobalFrame.MultList.Output", "GlobalFrame.MultList.Ext",  "GlobalFrame.NoOutputDir"};

// The panel's languages: a folder each among its resources.
std::vector<std::string> ShippedLanguages() {
  std::vector<std::string> languages;
  for (const fs::directory_entry& entry : fs::directory_iterator(QUONDIX_RESOURCE_SOURCES))
    if (entry.is_directory()) languages.push_back(entry.path().filename().string());
  std::sort(languages.begin(), languages.end());
  return languages;
}

// The shown texts in the language's files as built, into `shown`.
::testing::AssertionResult ReadShownTexts(const std::string& language, std::vector<std::string>& shown) {
  const fs::path folder = fs::path(PROJECT_BINARY_DIR) / "bin" / "resources" / language;
  velsim::ResourceTexts texts;
  for (const char* file : {"VELDataExchangeBox.catalog", "VELDataExchangeBox.resources"}) {
    velsim::ResourceParse parse = velsim::ReadResourceFile((folder / file).string());
    if (!parse)
      return ::testing::AssertionFailure() << parse.Fault().Describe() << " (a language added since the last build "
                                           << "reaches the build's resources once the build is run again)";
    texts.merge(*parse);
  }
  for (const char* key : kShownKeys) {
    if (!texts.contains(key)) return ::testing::AssertionFailure() << language << " has no text for " << key;
    shown.push_back(texts.at(key));
  }
  return ::testing::AssertionSuccess();
}

TEST_F(Languages, ShowEveryTitleAndMessageInTheLanguage) {
  std::vector<std::string> english;
  ASSERT_TRUE(ReadShownTexts("en", english));
  for (const std::string& language : ShippedLanguages()) {
    std::vector<std::string> texts;
    const ::testing::AssertionResult read = ReadShownTexts(language, texts);
    EXPECT_TRUE(read);
    if (!read) continue;
    const Outcome run = Run({}, {"--language", language});
    EXPECT_EQ(run.status, 0) << language << ": " << run.err;
    for (const std::string& text : texts) EXPECT_NE(run.out.find(text), std::string::npos) << language << ": " << text;
    // No English left where the language has its own text (unless the English text is
    // part of one of the language's own, as "Format" is of "Formato").
    for (const std::string& text : english) {
      const bool ownHasIt = std::any_of(texts.begin(), texts.end(),
                                        [&](const std::string& own) { return own.find(text) != std::string::npos; });
      if (!ownHasIt) {
        EXPECT_EQ(run.out.find(text), std::string::npos) << language << ": " << text;
      }
    }
    EXPECT_EQ(run.out.find(".Title"), std::string::npos) << language;
    EXPECT_EQ(run.out.find("GlobalFrame."), std::string::npos) << language;
  }
}

TEST_F(Languages, AreFoundFromTheOptionOrTheEnvironment) {
  struct Case {
    std::vector<std::string> environment, options;
    const char* title;  // of the panel's frame
  };
  const Case cases[] = {
      {{"LANG=de_AT.UTF-8"}, {}, "Datenaustausch"},
      {{"LANG=pt_BR.UTF-8"}, {}, "Data exchange"},
      {{"LANG=C.UTF-8"}, {}, "Data exchange"},
      {{}, {}, "Data exchange"},
      {{"LANG=de_DE.UTF-8", "LC_MESSAGES=ja_JP.UTF-8"}, {}, "データ交換"},
      {{"LANG=de_DE.UTF-8", "LC_MESSAGES=ja_JP.UTF-8", "LC_ALL=zh_CN.UTF-8"}, {}, "数据交换"},
      {{"LANG=zh_TW.UTF-8"}, {}, "Data exchange"},  // no Traditional Chinese: not the Simplified texts
      {{"LC_ALL=it_IT.UTF-8"}, {"--language", "fr_CA"}, "Échange de données"},
      {{}, {"--language", "zh-CN"}, "数据交换"},
  };
  for (const Case& c : cases) {
    const Outcome run = Run(c.environment, c.options);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(std::string("\n+- ") + c.title + " -"), std::string::npos) << c.title << ":\n" << run.out;
  }
}

}  // namespace
}  // namespace velbatch::test
