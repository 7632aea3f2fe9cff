// The translations' check: each fault named with its file, its key and what to do, and
// a key taken out of a shipped language found.
// SPDX-License-Identifier: Apache-2.0
#include "ResourceCheck.h"

#include <gtest/gtest.h>

#include <fstream>

#include "TempDirectory.h"

namespace quondix::resources {
namespace {

namespace fs = std::filesystem;

using test::WriteFile;

// The name of a file beneath the root as the check names it, in the system's separators.
std::string FileName(const test::TempDirectory& root, const char* language, const char* file) {
  // The path is built from parts with the / operator, as the check's own paths are compared as
  // text: a separator written by hand into the expected string would not match on every system.
  return velsim::Utf8OfPath(root.Path() / language / file);
}

// Each finding ends in a line break, so no findings give an empty string. The tests rely on this
// when they compare with "" to show that a tree has no faults.
std::string Described(const std::vector<Finding>& findings) {
  std::string text;
  for (const Finding& finding : findings) text += finding.Describe() + "\n";
  return text;
}

TEST(ResourceCheck, NamesTheFileTheKeyAndWhatIsWrong) {
  struct Case {
    const char* name;
    std::string translated;
    std::string expected;  // after "<dir>/xx/texts.catalog"
  };
  // Each key serves one rule: A is plain text, B holds one line break and C begins with a blank.
  // The doubled backslashes put the two characters \n and \s into the file, while a single \n in
  // this literal ends a catalog line.
  const std::string english = "A = Choose one.\nB = Files:\\nnone\nC = \\sleft\n";
  const Case cases[] = {
      {"complete", "A = Wählen.\nB = Dateien:\\nkeine\nC = \\slinks\n", ""},
      {"missing", "A = Wählen.\nC = \\slinks\n", ": B: the key is missing; add it with the text of: Files:\\nnone"},
      {"extra", "A = Wählen.\nB = Dateien:\\nkeine\nC = \\slinks\nD = mehr\n", ": D: no English text has this key"},
      {"empty", "A =\nB = Dateien:\\nkeine\nC = \\slinks\n", ": A: the text is empty; translate: Choose one."},
      {"line break lost", "A = Wählen.\nB = Dateien: keine\nC = \\slinks\n",
       ": B: the text holds 0 line breaks (\\n) where the English text holds 1"},
      {"blank lost", "A = Wählen.\nB = Dateien:\\nkeine\nC = links\n",
       ": C: the text does not keep the blanks (\\s) at the start or end"},
      {"not UTF-8", "A = W\xe4hlen.\nB = Dateien:\\nkeine\nC = \\slinks\n",
       ":1: the line is not valid UTF-8: the file is refused"},
  };
  // A new directory for each case keeps the files of one case from adding findings to the next.
  for (const Case& c : cases) {
    test::TempDirectory root;
    WriteFile(root.Path() / "en" / "texts.catalog", english);
    WriteFile(root.Path() / "xx" / "texts.catalog", c.translated);
    const std::string found = Described(CheckResources(root.Path()));
    // An empty expectation asks for no finding at all. The other cases only search for their text,
    // so further findings beside the expected one do not fail them.
    if (c.expected.empty()) {
      EXPECT_EQ(found, "") << c.name;
      continue;
    }
    EXPECT_NE(found.find(FileName(root, "xx", "texts.catalog") + c.expected), std::string::npos)
        << c.name << ": " << found;
  }
}

// The two languages differ in both directions: texts.resources stands only in en and
// other.resources only in xx. One run of the check must report both.
TEST(ResourceCheck, FindsAFileMissingFromALanguageOrUnknownToEnglish) {
  test::TempDirectory root;
  WriteFile(root.Path() / "en" / "texts.catalog", "A = a\n");
  WriteFile(root.Path() / "en" / "texts.resources", "A = a\n");
  WriteFile(root.Path() / "xx" / "texts.catalog", "A = b\n");
  WriteFile(root.Path() / "xx" / "other.resources", "A = b\n");
  const std::string found = Described(CheckResources(root.Path()));
  EXPECT_NE(found.find(FileName(root, "xx", "texts.resources") + ": is missing; copy it from en/"), std::string::npos)
      << found;
  EXPECT_NE(found.find(FileName(root, "xx", "other.resources") + ": has no English file"), std::string::npos) << found;
}

TEST(ResourceCheck, FindsAKeyTakenOutOfAShippedLanguage) {
  test::TempDirectory root;
  // The test edits a copy, so the shipped resources stay as they are; the copy must be recursive
  // to take in the language directories.
  fs::copy(RESOURCE_SOURCE_DIR, root.Path(), fs::copy_options::recursive);
  // Without findings before the edit, whatever is found after it comes from the removed key.
  ASSERT_EQ(Described(CheckResources(root.Path())), "");
  const fs::path catalog = root.Path() / "ja" / "VELDataExchangeBox.catalog";
  // Binary mode keeps the line ends as they are in the file, so that nothing but the erased line
  // changes when the content is written back.
  std::ifstream in(catalog, std::ios::binary);
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  const auto line = content.find("GlobalFrame.NoOutputDir");
  ASSERT_NE(line, std::string::npos);
  // The count includes the line break itself: with the key at 10 and the break at 40, 40 - 10 + 1
  // = 31 characters go, and the next line moves up whole.
  WriteFile(catalog, content.erase(line, content.find('\n', line) - line + 1));
  EXPECT_EQ(Described(CheckResources(root.Path())),
            FileName(root, "ja", "VELDataExchangeBox.catalog") +
                ": GlobalFrame.NoOutputDir: the key is missing; add it with the text of: No target directory is set. "
                "Choose one with the browse button, then add the files again.\n");
}

}  // namespace
}  // namespace quondix::resources
