// Which paths name one file, as each system compares them: by identity when the file
// exists (spellings, hard and symbolic links), by the directory's identity and the name
// as the file system compares names when it does not (on Windows without regard to case,
// trailing dots and blanks dropped), and by names folded where a directory folds case;
// and the command line refused on that rule.
// SPDX-License-Identifier: Apache-2.0
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommandLineWords.h"
#include "TempDirectory.h"
#include "files/FileIdentity.h"

namespace velbatch {
namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
constexpr bool kWindows = true;
#else
constexpr bool kWindows = false;
#endif

struct Pair {
  const char* name;
  const char* first;  // in the test's directory, which holds existing.json and sub/
  const char* second;
  bool same, sameOnWindows;
  friend void PrintTo(const Pair& param, std::ostream* os) { *os << param.name; }
};

class Paths : public ::testing::TestWithParam<Pair> {
protected:
  void SetUp() override {
    fs::create_directory(directory.Path() / "sub");
    std::ofstream(directory.Path() / "existing.json") << "{}";
  }
  quondix::test::TempDirectory directory;
};

TEST_P(Paths, NameOneFileAsTheSystemSeesIt) {
  const Pair& pair = GetParam();
  EXPECT_EQ(SameFile(directory.Text(pair.first), directory.Text(pair.second)),
            kWindows ? pair.sameOnWindows : pair.same);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Paths,
    ::testing::Values(Pair{"OneSpelling", "new.json", "new.json", true, true},
                      Pair{"ANewFileSpelledApart", "new.json", "sub/../new.json", true, true},
                      Pair{"AnExistingFileSpelledApart", "existing.json", "sub/../existing.json", true, true},
                      Pair{"InAMissingDirectory", "missing/x.json", "missing/./x.json", true, true},
                      Pair{"TwoNames", "a.json", "b.json", false, false},
                      Pair{"AFileAndANewName", "existing.json", "existing.json.new", false, false},
                      Pair{"TwoDirectories", "sub/x.json", "x.json", false, false},
                      Pair{"NamesApartInCase", "A.json", "a.json", false, true},
                      Pair{"AnExistingFileApartInCase", "existing.json", "EXISTING.json", false, true},
                      Pair{"DirectoriesApartInCase", "SUB/x.json", "sub/x.json", false, true},
                      Pair{"ATrailingDot", "x.json", "x.json.", false, true},
                      Pair{"ATrailingBlank", "y.json", "y.json ", false, true},
                      Pair{"NamesOutsideTheCodePage", "p\xE6\x97\xA5\xE6\x9C\xAC.json",
                           "p\xE6\x97\xA5\xE6\x9C\xAC.json", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Paths, HardLinksNameOneFile) {
  fs::create_hard_link(directory.Path() / "existing.json", directory.Path() / "hard.json");
  EXPECT_TRUE(SameFile(directory.Text("hard.json"), directory.Text("existing.json")));
}

TEST_F(Paths, ALinkAndItsFileAreOneFile) {
  std::error_code unsupported;
  fs::create_symlink("existing.json", directory.Path() / "link.json", unsupported);
  // Wine takes the call, and makes no link.
  if (unsupported || !fs::is_symlink(fs::symlink_status(directory.Path() / "link.json", unsupported)))
    GTEST_SKIP() << "this system makes no symbolic links";
  EXPECT_TRUE(SameFile(directory.Text("link.json"), directory.Text("existing.json")));
  EXPECT_FALSE(SameFile(directory.Text("link.json"), directory.Text("other.json")));
}

#ifndef _WIN32
// A directory that folds case stands in for exFAT, vfat or a case-folding ext4 folder,
// which report two spellings of one name even as two files: the probe says that the
// test's directory folds, and nothing beneath it does.
class FoldingDirectory : public Paths {
protected:
  FoldProbe Folds() const {
    return [here = fs::canonical(directory.Path())](const fs::path& folder, const fs::path&, const fs::path&) {
      return folder == here;
    };
  }
  bool Same(const char* first, const char* second) const {
    return SameFile(directory.Text(first), directory.Text(second), Folds());
  }
};

TEST_F(FoldingDirectory, NamesThatFoldTogetherAreOneFile) {
  quondix::test::WriteFile(directory.Path() / "JOB.TXT", "show\n");
  quondix::test::WriteFile(directory.Path() / "job.txt", "show\n");
  EXPECT_TRUE(Same("A.json", "a.json")) << "two new names";
  EXPECT_TRUE(Same("JOB.TXT", "job.txt")) << "two files, as a folding file system may report one";
  EXPECT_TRUE(Same("SUB/x.json", "sub/x.json")) << "a directory spelled in another case";
  EXPECT_TRUE(Same("\xC3\x89t\xC3\xA9.json", "\xC3\xA9t\xC3\xA9.json")) << "letters outside ASCII";
  EXPECT_FALSE(Same("A.json", "b.json")) << "names that no folding makes one";
  EXPECT_FALSE(Same("sub/A.json", "sub/a.json")) << "a directory that does not fold";
}

// This system's own directories keep case: the probe learns it from the names there, or
// from a probe name that it leaves no trace of.
TEST_F(Paths, TheFoldProbeAsksTheDirectory) {
  quondix::test::WriteFile(directory.Path() / "Two.json", "{}");
  quondix::test::WriteFile(directory.Path() / "two.json", "{}");
  EXPECT_FALSE(NamesFoldTogether(directory.Path(), "existing.json", "EXISTING.json")) << "one of them is there";
  EXPECT_FALSE(NamesFoldTogether(directory.Path(), "Two.json", "two.json")) << "the directory lists both";
  EXPECT_FALSE(NamesFoldTogether(directory.Path(), "new.json", "NEW.json")) << "neither is there";
  EXPECT_EQ(std::distance(fs::directory_iterator(directory.Path()), fs::directory_iterator()), 4)
      << "the probe name is gone";
  EXPECT_TRUE(NamesFoldTogether(directory.Path() / "missing", "a", "A")) << "a directory to be: the stricter answer";
}
#endif

// The whole command line: the outputs against each other and against the job script,
// spelled as the user may spell them on the system at hand.
struct CommandLine {
  const char* name;
  std::vector<std::string> arguments;  // after the program's name; a word "@x" is the path of x in the folder
  const char* refusal;                 // empty: taken
  bool onWindowsOnly;
  friend void PrintTo(const CommandLine& param, std::ostream* os) { *os << param.name; }
};

class CommandLines : public ::testing::TestWithParam<CommandLine> {
protected:
  quondix::test::TempDirectory directory;
};

TEST_P(CommandLines, AreRefusedWhenTwoOfTheirFilesAreOne) {
  std::vector<std::string> words;
  words.reserve(GetParam().arguments.size());
  for (const std::string& argument : GetParam().arguments)
    words.push_back(argument.starts_with("@") ? directory.Text(argument.substr(1)) : argument);
  const Status taken = test::Taken(test::ReadVelbatchWords(words));
  const std::string refusal = GetParam().onWindowsOnly && !kWindows ? "" : GetParam().refusal;
  if (refusal.empty()) {
    EXPECT_TRUE(taken) << taken.Fault().message;
    return;
  }
  ASSERT_FALSE(taken);
  EXPECT_EQ(taken.Fault().status, 2);
  EXPECT_TRUE(taken.Fault().message.starts_with(refusal)) << taken.Fault().message;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLines,
    ::testing::Values(
        CommandLine{"OutputsApartInCase",
                    {"--output", "@A.json", "--trace", "@a.json", "@job"},
                    "--output and --trace name the same file",
                    true},
        CommandLine{"AnOutputWithATrailingDot",
                    {"--output", "@x.json", "--trace", "@x.json.", "@job"},
                    "--output and --trace name the same file",
                    true},
        CommandLine{"AnOutputWithATrailingBlank",
                    {"--trace", "@y.json", "--output", "@y.json ", "@job"},
                    "--output and --trace name the same file",
                    true},
        CommandLine{
            "TheOutputOverTheScript", {"--output", "@self.job", "@self.job"}, "--output and the job script ", false},
        CommandLine{"TheTraceOverTheScriptApartInCase",
                    {"--trace", "@Self.job", "@self.job"},
                    "--trace and the job script ",
                    true},
        CommandLine{
            "NamesOutsideTheCodePage",
            {"--output", "@p\xE6\x97\xA5\xE6\x9C\xAC.json", "--trace", "@t\xE6\x97\xA5\xE6\x9C\xAC.jsonl", "@job"},
            "",
            false},
        CommandLine{"BothOnStandardOutput", {"--output", "-", "--trace", "-", "@job"}, "", false},
        CommandLine{"TheRecordOnStandardOutput",
                    {"--output", "-", "--record", "-"},
                    "--record -: - names standard output only for --output and --trace",
                    false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velbatch
