// Files named outside the system's 8-bit code page (on Windows, the ANSI code page), as
// the job's commands and the trace write them: the name reaches the system as it is.
// SPDX-License-Identifier: Apache-2.0
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "PanelFixture.h"
#include "TempDirectory.h"
#include "files/Trace.h"
#include "job/JobRunner.h"
#include "velsim/records/Utf8Paths.h"

namespace quondix::test {
namespace {

namespace fs = std::filesystem;

// The UTF-8 bytes are spelled out, three to a character, so the names do not depend on the
// character set the compiler assumes for the source.
const std::string kJapanese = "\xE6\x97\xA5\xE6\x9C\xAC";  // 日本
const std::string kFigure = "\xE5\x9B\xB3";                // 図

TEST_F(PanelTest, TheJobWritesFilesNamedOutsideTheCodePage) {
  TempDirectory work;
  fs::create_directory(work.Path() / "out");
  std::ofstream(work.Path() / "a.VELPart").flush();
  std::ostringstream out;
  std::vector<velbatch::Failure> failed;
  // Failures reach the test through the callback, which holds `failed` by reference, so the vector
  // is declared before the runner and outlives it.
  velbatch::JobRunner runner(
      *panel, out, [&](const velbatch::Failure& failure) { failed.push_back(failure); },
      work.Text("p" + kJapanese + ".json"));
  // The commands come already split into words, and their relative names are resolved against the
  // directory handed to Run.
  const std::vector<std::vector<std::string>> job = {{"press", "_BtnBrowseTargetDir"},
                                                     {"choose", "out"},
                                                     {"ok"},
                                                     {"press", "_BtnAddFile"},
                                                     {"choose", "a.VELPart"},
                                                     {"ok"},
                                                     {"export"},
                                                     {"snapshot", kFigure + ".svg"}};
  // Later commands build on earlier ones, so the first that returns false ends the test and is
  // named.
  for (const auto& words : job) ASSERT_TRUE(runner.Run(words, work.Path())) << words[0];
  // The message is evaluated only when the check fails, so front() is never called on an empty
  // vector.
  EXPECT_TRUE(failed.empty()) << failed.front().message;
  // A path made straight from the narrow string would be read in the ANSI code page on Windows,
  // and the check would look for another name.
  EXPECT_TRUE(fs::is_regular_file(work.Path() / velsim::PathFromUtf8("p" + kJapanese + ".json")));
  EXPECT_TRUE(fs::is_regular_file(work.Path() / velsim::PathFromUtf8(kFigure + ".svg")));
}

TEST(Trace, IsWrittenToAFileNamedOutsideTheCodePage) {
  TempDirectory work;
  velbatch::Trace trace;
  ASSERT_TRUE(trace.Open(work.Text("t" + kJapanese + ".jsonl")));
  // No call is recorded here: a trace without lines must still leave its file once finished.
  const velbatch::Status finished = trace.Finish(true);
  EXPECT_TRUE(finished) << (finished ? "" : finished.Fault().message);
  EXPECT_TRUE(fs::is_regular_file(work.Path() / velsim::PathFromUtf8("t" + kJapanese + ".jsonl")));
}

}  // namespace
}  // namespace quondix::test
