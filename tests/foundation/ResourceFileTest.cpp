// The resource-file format: read whole, or refused at its first fault with line and reason.
// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "TempDirectory.h"
#include "velsim/records/ResourceFile.h"

namespace {

using velsim::ParseResourceText;

TEST(ResourceFile, ReadsKeysTextsCommentsAndEscapes) {
  const auto parse = ParseResourceText(
      "# a comment\n"
      "\n"
      "  GlobalFrame.NoOutputDir =  Choose a directory.  \r\n"
      "Multi = one\\ntwo\\ttab \\\\ back\n"
      "Lead = \\s spaced\n"
      "Empty =\n"
      "Utf8 = Répertoire cible 目录",
      "test.catalog");
  ASSERT_TRUE(parse);
  const velsim::ResourceTexts& texts = *parse;
  EXPECT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts.at("GlobalFrame.NoOutputDir"), "Choose a directory.");
  EXPECT_EQ(texts.at("Multi"), "one\ntwo\ttab \\ back");
  // Blanks around the text are trimmed before escapes are resolved, so the one from \s survives
  // and the plain blank after it makes two.
  EXPECT_EQ(texts.at("Lead"), "  spaced");
  EXPECT_EQ(texts.at("Empty"), "");
  EXPECT_EQ(texts.at("Utf8"), "Répertoire cible 目录");
}

TEST(ResourceFile, RefusesTheWholeFileAtItsFirstFault) {
  // The content is a std::string, not a char pointer, because the last case holds a NUL byte: its
  // explicit length of 14 (6 + 8) carries the bytes past it.
  struct Case {
    std::string content;
    int line;
    const char* reason;
  };
  const Case cases[] = {
      {"A = 1\nno equals sign\n", 2, "expected 'key = text'"},
      {"= text\n", 1, "a key is missing"},
      {"bad key = x\n", 1, "may hold only"},
      {"A = 1\nB = 2\nA = 3\n", 3, "defined twice (first on line 1)"},
      {"A = ends in \\\n", 1, "a backslash ends the text"},
      {"A = \\q\n", 1, "unknown escape \\q"},
      {"A = 1\nB = \xff\n", 2, "not valid UTF-8"},
      {std::string("A = 1\nB = x\0y\n", 14), 2, "NUL byte"},
  };
  for (const Case& c : cases) {
    const auto parse = ParseResourceText(c.content, "bad.catalog");
    ASSERT_FALSE(parse) << c.content;
    EXPECT_EQ(parse.Fault().line, c.line) << c.content;
    EXPECT_NE(parse.Fault().reason.find(c.reason), std::string::npos) << parse.Fault().reason;
    // Searching backwards from position 0 can match only at the start, so this pins the
    // "file:line: " prefix.
    EXPECT_EQ(parse.Fault().Describe().rfind("bad.catalog:" + std::to_string(c.line) + ": ", 0), 0u);
  }
}

TEST(ResourceFile, SkipsAByteOrderMarkAtTheStart) {
  // The hex escape \xBF ends only because K is no hex digit; a key starting with A to F would need
  // a split literal.
  const auto parse = ParseResourceText("\xEF\xBB\xBFKey = text\n", "bom.catalog");
  ASSERT_TRUE(parse) << parse.Fault().Describe();
  EXPECT_EQ(parse->at("Key"), "text");
}

// Only a regular file is opened: a directory would read as empty, a pipe would block.
TEST(ResourceFile, RefusesWhatIsNoRegularFileUnread) {
  const quondix::test::TempDirectory directory;
  std::filesystem::create_directory(directory.Path() / "folder.catalog");
  std::vector<std::pair<std::string, std::string>> cases = {{"/no/such/file.catalog", "does not exist"},
                                                            {directory.Text("folder.catalog"), "is a directory"}};
#ifndef _WIN32
  ASSERT_EQ(mkfifo((directory.Path() / "pipe.catalog").c_str(), 0600), 0);
  cases.emplace_back(directory.Text("pipe.catalog"), "is not a regular file");
  // Whether a file is there cannot be seen through a loop of links or a name too long.
  std::filesystem::create_directory_symlink("loop", directory.Path() / "loop");
  cases.emplace_back(directory.Text("loop/en/x.catalog"), "cannot be looked at: Too many levels of symbolic links");
  // A name of 256 bytes is one more than the usual limit of 255 for a single path component.
  cases.emplace_back(directory.Text(std::string(256, 'a') + "/x.catalog"), "cannot be looked at: File name too long");
#endif
  for (const auto& [path, reason] : cases) {
    const auto parse = velsim::ReadResourceFile(path);
    ASSERT_FALSE(parse) << path;
    // No line was read, so Describe gives "path: reason" without a number between them.
    EXPECT_EQ(parse.Fault().line, 0);
    EXPECT_TRUE(parse.Fault().Describe().starts_with(std::string(path).append(": ").append(reason)))
        << parse.Fault().Describe();
  }
}

}  // namespace
