// The host's command lines as each system reads them: a script whose path starts with "/"
// (an option on Windows, for CLI11, unless told otherwise), plug-in names with a drive or
// a stream, and language names at their length limit; each program's own options, the
// texts asked for in place of a run, and CLI11's refusals said as the host's are.
// SPDX-License-Identifier: Apache-2.0
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommandLineWords.h"

namespace velbatch::test {
namespace {

struct CommandLine {
  const char* name;
  std::vector<std::string> arguments;  // after the program's name
  std::string refusal;                 // the start of the message; empty: taken
  std::string refusalOnWindows;
  friend void PrintTo(const CommandLine& param, std::ostream* os) { *os << param.name; }
};

class CommandLineReadings : public ::testing::TestWithParam<CommandLine> {};

TEST_P(CommandLineReadings, AreTakenOrRefusedAsTheSystemReadsThem) {
  const Reading<VelbatchOptions> read = ReadVelbatchWords(GetParam().arguments);
#ifdef _WIN32
  const std::string& refusal = GetParam().refusalOnWindows;
#else
  const std::string& refusal = GetParam().refusal;
#endif
  if (refusal.empty()) {
    ASSERT_TRUE(Taken(read)) << Taken(read).Fault().message;
    EXPECT_EQ(std::get<VelbatchOptions>(*read).script, GetParam().arguments.back());
    return;
  }
  ASSERT_FALSE(read);
  EXPECT_EQ(read.Fault().status, 2);
  EXPECT_TRUE(read.Fault().message.starts_with(refusal)) << read.Fault().message;
}

const std::string kLongest(35, 'a');
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineReadings,
    ::testing::Values(
        CommandLine{"AScriptStartingWithASlash", {"/jobs/demo.job"}, "", ""},
        CommandLine{"APluginWithADrive", {"--plugin", "C:Quondix", "job"}, "", "--plugin C:Quondix is no plain name"},
        CommandLine{"APluginWithAStream", {"--plugin", "Quondix:x", "job"}, "", "--plugin Quondix:x is no plain name"},
        CommandLine{"ALanguageAtItsLimit", {"--language", kLongest, "job"}, "", ""},
        CommandLine{"ALanguageOverItsLimit",
                    {"--language", kLongest + "a", "job"},
                    "--language " + kLongest + "a is no language name",
                    "--language " + kLongest + "a is no language name"},
        CommandLine{"ALanguageLongerThanAFolderName",
                    {"--language", std::string(256, 'a'), "job"},
                    "--language " + std::string(256, 'a') + " is no language name",
                    "--language " + std::string(256, 'a') + " is no language name"}),
    [](const auto& info) { return std::string(info.param.name); });

// --help and --version are texts of their own, for standard output, and no run; the help
// names each program's own options and no other program's.
TEST(CommandLineTexts, AreAskedForInPlaceOfARun) {
  const auto velbatchHelp = ReadVelbatchWords({"--help"});
  const auto windowHelp = ReadWindowWords({"--help"});
  ASSERT_TRUE(velbatchHelp && windowHelp);
  const std::string& velbatch = std::get<Asked>(*velbatchHelp).text;
  const std::string& window = std::get<Asked>(*windowHelp).text;
  EXPECT_TRUE(velbatch.starts_with("velbatch: the batch host.")) << velbatch;
  EXPECT_NE(velbatch.find("--record"), std::string::npos) << velbatch;
  EXPECT_EQ(velbatch.find("--screenshot"), std::string::npos) << velbatch;
  EXPECT_NE(window.find("--screenshot"), std::string::npos) << window;
  EXPECT_EQ(window.find("--record"), std::string::npos) << window;
  for (const char* shared : {"--plugin", "--plugin-dir", "--resources", "--language", "--output", "--trace"}) {
    EXPECT_NE(velbatch.find(shared), std::string::npos) << shared;
    EXPECT_NE(window.find(shared), std::string::npos) << shared;
  }
  const auto version = ReadVelbatchWords({"--version", "job"});
  ASSERT_TRUE(version);
  EXPECT_TRUE(std::get<Asked>(*version).text.starts_with("velbatch ")) << std::get<Asked>(*version).text;
}

struct Refused {
  const char* name;
  std::vector<std::string> arguments;
  std::string message;  // whole
  friend void PrintTo(const Refused& param, std::ostream* os) { *os << param.name; }
};

class CommandLineRefusals : public ::testing::TestWithParam<Refused> {};

// CLI11's refusals read as the host's own: escaped, long words cut, and what to do.
TEST_P(CommandLineRefusals, SayWhatIsWrongAsTheHostSaysIt) {
  const Reading<VelbatchOptions> read = ReadVelbatchWords(GetParam().arguments);
  ASSERT_FALSE(read);
  EXPECT_EQ(read.Fault().status, 2);
  EXPECT_FALSE(read.Fault().located);
  EXPECT_EQ(read.Fault().message, GetParam().message);
}

const std::string kLongWord(400, 'x');
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineRefusals,
    ::testing::Values(Refused{"AnUnknownOptionWithAControlCharacter",
                              {"--bell\a", "job"},
                              "the following argument was not expected: --bell\\x07; --help lists the options"},
                      Refused{"ALongUnknownWord",
                              {"job", kLongWord},
                              "the following argument was not expected: " + kLongWord.substr(0, 300) +
                                  "... (400 bytes in all); --help lists the options"},
                      Refused{"AnOptionWithoutItsValue",
                              {"job", "--output"},
                              "--output: 1 required TEXT missing; --help lists the options"},
                      Refused{
                          "AnotherProgramsOption",
                          {"job", "--screenshot", "a.png"},
                          "the following arguments were not expected: a.png --screenshot; --help lists the options"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velbatch::test
