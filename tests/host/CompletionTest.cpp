// Completing the word at the cursor: the command's name, a button, and paths whose names
// hold blanks, quotes, line breaks or characters outside ASCII, each written back as the
// job script will read it.
// SPDX-License-Identifier: Apache-2.0
#include "job/Completion.h"

#include <fstream>

#include <gtest/gtest.h>

#include "TempDirectory.h"

namespace velbatch {
namespace {

namespace fs = std::filesystem;

struct Completing {
  const char* name;
  std::string toCursor;  // @DIR@ for the test's directory
  std::string line;      // what the line becomes
  std::vector<std::string> choices;
  friend void PrintTo(const Completing& param, std::ostream* os) { *os << param.name; }
};

class CompletionOf : public ::testing::TestWithParam<Completing> {
protected:
  void SetUp() override {
    fs::create_directory(directory.Path() / "sub dir");
    for (const char* file : {"My Part.VELPart", "My Plan.VELDrawing", "new\nline.VELPart", "say \"hi\".VELPart",
                             "sub dir/x.VELPart", ".hidden", "\xC3\xA9t\xC3\xA9.VELPart", "\xFF.VELPart"})
      std::ofstream(directory.Path() / file).flush();
  }
  std::string WithDirectory(std::string text) const {
    for (auto at = text.find("@DIR@"); at != std::string::npos; at = text.find("@DIR@"))
      text.replace(at, 5, directory.Text());
    return text;
  }
  // The commands, the buttons that press takes, and paths after any other command.
  static CompletionCandidates Candidates(const std::vector<std::string>& before) {
    if (before.empty()) return {{"choose", "ok", "press"}};
    if (before == std::vector<std::string>{"press"}) return {{"_BtnAddFile", "_BtnBrowseTargetDir"}};
    return {{}, true};
  }
  quondix::test::TempDirectory directory;
};

TEST_P(CompletionOf, WritesTheWordAsTheScriptWillReadIt) {
  const Completion completion = CompleteWord(WithDirectory(GetParam().toCursor), Candidates, directory.Path());
  EXPECT_EQ(completion.line, WithDirectory(GetParam().line));
  EXPECT_EQ(completion.choices, GetParam().choices);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompletionOf,
    ::testing::Values(
        Completing{"Command", "cho", "choose ", {"choose"}},
        Completing{"Button", "press _BtnB", "press _BtnBrowseTargetDir ", {"_BtnBrowseTargetDir"}},
        Completing{"NameWithABlank", "choose My Pa", "choose My Pa", {}},  // two words: nothing starts with "Pa"
        Completing{
            "QuotedAsFarAsTheChoicesAgree", "choose My", "choose \"My P\"", {"My Part.VELPart", "My Plan.VELDrawing"}},
        Completing{"QuoteClosed", "choose \"My Pa", "choose \"My Part.VELPart\" ", {"My Part.VELPart"}},
        Completing{"EscapedPartGoesOn", "choose $'My Pl", "choose \"My Plan.VELDrawing\" ", {"My Plan.VELDrawing"}},
        Completing{"LineBreak", "choose ne", "choose $'new\\nline.VELPart' ", {"new\nline.VELPart"}},
        Completing{"DoubleQuotes", "choose sa", "choose $'say \"hi\".VELPart' ", {"say \"hi\".VELPart"}},
        Completing{"DirectoryGoesOn", "choose su", "choose \"sub dir/\"", {"sub dir/"}},
        Completing{"IntoADirectory", "choose \"sub dir/\"", "choose \"sub dir/x.VELPart\" ", {"x.VELPart"}},
        Completing{"AbsolutePath", "choose @DIR@/su", "choose \"@DIR@/sub dir/\"", {"sub dir/"}},
        Completing{
            "OutsideAscii", "choose \xC3\xA9", "choose \xC3\xA9t\xC3\xA9.VELPart ", {"\xC3\xA9t\xC3\xA9.VELPart"}},
        Completing{"HiddenWhenAskedFor", "choose .h", "choose .hidden ", {".hidden"}},
        // No name that is not UTF-8, and no hidden one unasked: the list, no common start.
        Completing{"EveryChoiceListed",
                   "choose ",
                   "choose ",
                   {"My Part.VELPart", "My Plan.VELDrawing", "new\nline.VELPart", "say \"hi\".VELPart", "sub dir/",
                    "\xC3\xA9t\xC3\xA9.VELPart"}},
        Completing{"NothingToComplete", "choose zz", "choose zz", {}},
        Completing{"LineThatCannotBeRead", "choose $'\\q", "choose $'\\q", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Two names whose first characters share their first byte: the part they agree on is
// cut back to whole characters, so the line stays UTF-8 and both are offered.
TEST(Completion, CutsTheCommonPartBetweenCharacters) {
  const quondix::test::TempDirectory directory;
  for (const char* file : {"\xC3\xA9"
                           "a.VELPart",
                           "\xC3\xA8"
                           "b.VELPart"})
    std::ofstream(directory.Path() / file).flush();
  const Completion completion = CompleteWord(
      "choose ",
      [](const std::vector<std::string>&) {
        return CompletionCandidates{{}, true};
      },
      directory.Path());
  EXPECT_EQ(completion.line, "choose ");
  EXPECT_EQ(completion.choices, (std::vector<std::string>{"\xC3\xA8"
                                                          "b.VELPart",
                                                          "\xC3\xA9"
                                                          "a.VELPart"}));
}

}  // namespace
}  // namespace velbatch
