// The command lines' outputs take the place only of a file of their own kind or of an
// empty one, as what the file holds tells: a forgotten argument costs no file. Before the
// run, with status 2, naming the file and what it holds.
// SPDX-License-Identifier: Apache-2.0
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommandLineWords.h"
#include "TempDirectory.h"

namespace velbatch {
namespace {

struct Place {
  const char* name;
  bool window;                         // the window's command line, else velbatch's
  std::vector<std::string> arguments;  // after the program's name; "@x" is the path of x in the folder
  const char* refusal;                 // what the message says after the file's path; empty: taken
  friend void PrintTo(const Place& param, std::ostream* os) { *os << param.name; }
};

class OutputPlaces : public ::testing::TestWithParam<Place> {
protected:
  void SetUp() override {
    const auto write = [&](const char* name, const std::string& content) {
      quondix::test::WriteFile(directory.Path() / name, content);
    };
    write("demo.job", "# the demo\npress _BtnAddFile\nchoose \"My Part.VELPart\"\nok\n");
    write("long.job", std::string(70'000, '#') + "\nshow\n");  // its head cut inside a comment
    write("old.rec", "# A job recorded by velbatch; replay it with: velbatch FILE\nchoose /in/it$'s.VELPart\n");
    write("notes.txt", "Notes on the job: press Add first.\n");
    write("old.jsonl", "{\"call\":\"VELDXFileServices::IsAValidDirectory\",\"args\":[\"/out\"],\"result\":1}\n");
    write("old.json", "{\n  \"format\": \"velbatch-parameters\",\n  \"version\": 1\n}\n");
    write("old.png", std::string("\x89PNG\r\n\x1A\n", 8) + "IHDR");
    write("job.png", "show\n");
    write("empty.png", "");
  }
  quondix::test::TempDirectory directory;
};

TEST_P(OutputPlaces, AreTakenOnlyFromFilesOfTheirKind) {
  std::vector<std::string> words;
  std::string target;
  for (const std::string& argument : GetParam().arguments) {
    words.push_back(argument.starts_with("@") ? directory.Text(argument.substr(1)) : argument);
    if (argument.starts_with("@")) target = words.back();
  }
  const Status taken =
      GetParam().window ? test::Taken(test::ReadWindowWords(words)) : test::Taken(test::ReadVelbatchWords(words));
  if (*GetParam().refusal == '\0') {
    EXPECT_TRUE(taken) << taken.Fault().message;
    return;
  }
  ASSERT_FALSE(taken);
  EXPECT_EQ(taken.Fault().status, 2);
  EXPECT_EQ(taken.Fault().message.rfind(target + " is " + GetParam().refusal, 0), 0u) << taken.Fault().message;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutputPlaces,
    ::testing::Values(
        Place{"TraceOverAJobScript",
              false,
              {"--trace", "@demo.job", "-"},
              "a job script, not a trace; --trace takes the place of a trace or of an empty file only"},
        Place{"TraceOverATrace", false, {"--trace", "@old.jsonl", "-"}, ""},
        Place{"OutputOverText", false, {"--output", "@notes.txt", "-"}, "text of another kind, not a parameters file"},
        Place{"OutputOverATrace", false, {"--output", "@old.jsonl", "-"}, "a trace, not a parameters file"},
        Place{"OutputOverAParametersFile", false, {"--output", "@old.json", "-"}, ""},
        Place{"RecordOverAJobScript", false, {"--record", "@demo.job"}, ""},
        Place{"RecordOverALongJobScript", false, {"--record", "@long.job"}, ""},
        // Written before escaped parts existed: no script reads it now, and a record may replace it.
        Place{"RecordOverAnOldRecord", false, {"--record", "@old.rec"}, ""},
        Place{"RecordOverText", false, {"--record", "@notes.txt"}, "text of another kind, not a job script"},
        Place{"RecordOverAPicture", false, {"--record", "@old.png"}, "a PNG picture, not a job script"},
        Place{"ScreenshotOverAPicture", true, {"--screenshot", "@old.png"}, ""},
        Place{"ScreenshotOverAnEmptyFile", true, {"--screenshot", "@empty.png"}, ""},
        Place{"ScreenshotOverAJobScript", true, {"--screenshot", "@job.png"}, "a job script, not a PNG picture"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velbatch
