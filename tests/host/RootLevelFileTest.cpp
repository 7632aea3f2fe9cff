// A file at the root of the file system (of a drive, on Windows) on the whole road of a
// job: the panel's row, the export's join of the resolved directory and the file name,
// and the parameters file velbatch writes.
// SPDX-License-Identifier: Apache-2.0
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "PanelFixture.h"
#include "TempDirectory.h"
#include "job/JobRunner.h"
#include "velsim/records/Utf8Paths.h"

namespace quondix::test {
namespace {

namespace fs = std::filesystem;

// An entry that exists at the root of the temporary directory's file system, so that
// the system itself can say which file a path names: "/" on POSIX, "C:\" under Wine.
fs::path EntryAtTheRoot() {
  const fs::path root = fs::temp_directory_path().root_path();
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(root))
    if (fs::exists(entry.path(), error)) return entry.path();  // not a dangling link
  return {};
}

TEST_F(PanelTest, FileAtTheRootIsTheFileTheParametersFileNames) {
  const fs::path chosen = EntryAtTheRoot();
  ASSERT_FALSE(chosen.empty()) << "nothing at the root to choose";
  TempDirectory work;
  std::ostringstream out;
  std::vector<velbatch::Failure> failed;
  velbatch::JobRunner runner(
      *panel, out, [&](const velbatch::Failure& failure) { failed.push_back(failure); }, work.Text("parameters.json"));
  const std::vector<std::vector<std::string>> job = {{"press", kBrowseButton},
                                                     {"choose", work.Text()},
                                                     {"ok"},
                                                     {"press", kAddButton},
                                                     {"choose", velsim::Utf8OfPath(chosen)},
                                                     {"ok"},
                                                     {"export"}};
  for (const auto& words : job) ASSERT_TRUE(runner.Run(words, work.Path())) << words[0];
  ASSERT_TRUE(failed.empty()) << failed.front().message;
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_EQ(Rows()[0][1], velsim::Utf8OfPath(chosen.root_path())) << "the row's directory is the root itself";

  std::ifstream file(work.Path() / "parameters.json");
  const nlohmann::json parameters = nlohmann::json::parse(file);
  const std::string written = parameters.at("input").at(0).at("path");
  std::error_code error;
  EXPECT_TRUE(fs::equivalent(velsim::PathFromUtf8(written), chosen, error)) << written << " names another file";
}

}  // namespace
}  // namespace quondix::test
