// The host's command line as each system reads it: a script whose path starts with "/"
// (an option on Windows, for CLI11, unless told otherwise), plug-in names with a drive or
// a stream, and language names at their length limit.
// SPDX-License-Identifier: Apache-2.0
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "startup/Options.h"

namespace velbatch {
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
  std::vector<std::string> words = {"velbatch"};
  words.insert(words.end(), GetParam().arguments.begin(), GetParam().arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  const Result<Options> parsed = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
#ifdef _WIN32
  const std::string& refusal = GetParam().refusalOnWindows;
#else
  const std::string& refusal = GetParam().refusal;
#endif
  if (refusal.empty()) {
    ASSERT_TRUE(parsed) << parsed.Fault().message;
    EXPECT_EQ(parsed->script, words.back());
    return;
  }
  ASSERT_FALSE(parsed);
  EXPECT_EQ(parsed.Fault().status, 2);
  EXPECT_TRUE(parsed.Fault().message.starts_with(refusal)) << parsed.Fault().message;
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

}  // namespace
}  // namespace velbatch
