// The files velbatch writes under faults: the trace and every other output replace the
// old file only when whole, never write through a link, keep the old permission bits,
// leave no temporary file, and name what could not be written.
#include <sys/stat.h>

#include "VelbatchRun.h"

namespace velbatch::test {
namespace {

namespace fs = std::filesystem;

class Output : public JobFolder {
protected:
  ::testing::AssertionResult NoTemporaryFile() const {
    for (const auto& entry : fs::recursive_directory_iterator(root))
      if (entry.path().extension() == ".tmp")
        return ::testing::AssertionFailure() << "a temporary file was left: " << entry.path();
    return ::testing::AssertionSuccess();
  }
};

TEST_F(Output, ATraceReplacesALinkAndLeavesItsTargetAlone) {
  WriteFile(root / "victim", "old\n");
  fs::create_symlink("victim", root / "trace.jsonl");
  const Outcome run = RunScript(std::string(kOneRow) + "export\n", {"--trace", "trace.jsonl"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadFile(root / "victim"), "old\n");
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(root / "trace.jsonl")));
  EXPECT_NE(ReadFile(root / "trace.jsonl").find("VELBatchFrame::FillParametersFile"), std::string::npos);
}

struct UnfinishedTrace {
  const char* name;
  std::string script;
  Shell shell;
  int status;
  const char* says;
  friend void PrintTo(const UnfinishedTrace& param, std::ostream* os) { *os << param.name; }
};

class UnfinishedTraces : public Output, public ::testing::WithParamInterface<UnfinishedTrace> {};

TEST_P(UnfinishedTraces, LeaveTheOldTraceUnchanged) {
  WriteFile(root / "trace.jsonl", "old\n");
  const Outcome run = RunScript(GetParam().script, {"--trace", "trace.jsonl"}, GetParam().shell);
  EXPECT_EQ(run.status, GetParam().status) << run.err;
  EXPECT_NE(run.err.find(GetParam().says), std::string::npos) << run.err;
  EXPECT_EQ(ReadFile(root / "trace.jsonl"), "old\n");
  EXPECT_TRUE(NoTemporaryFile());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnfinishedTraces,
    ::testing::Values(
        UnfinishedTrace{"StoppedAtLine2", "show\npress _BtnNothing\n", {}, 2,
                        "the trace trace.jsonl was not written, as the run stopped"},
        // A file-size limit stands in for a full disk: writes past it fail with EFBIG.
        UnfinishedTrace{"DiskFull", std::string(kOneRow), {"trap '' XFSZ; ulimit -f 1;", ""}, 1,
                        "cannot write the trace trace.jsonl: File too large"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Output, AReplacedFileKeepsItsPermissionBits) {
  WriteFile(root / "batch-parameters.json", "{}");
  fs::permissions(root / "batch-parameters.json", fs::perms::owner_read | fs::perms::owner_write);
  const Outcome run = RunScript(std::string(kOneRow) + "export\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(fs::status(root / "batch-parameters.json").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_NE(ReadFile(root / "batch-parameters.json"), "{}");
}

// A finished file must survive a crash right after velbatch names it: the file reaches
// the disk before the rename, and the directory after it.
TEST_F(Output, AFileIsFlushedBeforeItsRenameAndItsDirectoryAfter) {
  const fs::path log = root / "sync.log";
  const Shell spied{"SYNC_SPY_LOG='" + log.string() + "' LD_PRELOAD='" SYNC_SPY_FILE "' ASAN_OPTIONS=verify_asan_link_order=0",
                    ""};
  const Outcome run = RunScript(std::string(kOneRow) + "export\n", {}, spied);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string calls = ReadFile(log);
  const auto temporary = calls.find("fsync " + root.string() + "/.velbatch-");
  const auto rename = calls.find("rename batch-parameters.json\n");
  const auto directory = calls.find("fsync " + root.string() + "\n");
  ASSERT_NE(temporary, std::string::npos) << calls;
  ASSERT_NE(rename, std::string::npos) << calls;
  ASSERT_NE(directory, std::string::npos) << calls;
  EXPECT_LT(temporary, rename) << calls;
  EXPECT_LT(rename, directory) << calls;
}

TEST_F(Output, ATargetNameAsLongAsTheSystemAllowsIsWritten) {
  const std::string name = std::string(250, 'p') + ".json";
  const Outcome run = RunScript(std::string(kOneRow) + "export\n", {"--output", name});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(InputPaths(Parameters(root / name)).size(), 1u);
  EXPECT_TRUE(NoTemporaryFile());
}

class FullStandardOutput : public Output, public ::testing::WithParamInterface<const char*> {};

TEST_P(FullStandardOutput, GivesStatus1AndSaysSo) {
  const Outcome run = RunScript(std::string(kOneRow) + GetParam() + "\n", {}, {"", "/dev/full"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("velbatch: standard output could not take everything the job printed"), std::string::npos)
      << run.err;
}

INSTANTIATE_TEST_SUITE_P(Cases, FullStandardOutput, ::testing::Values("show", "dump", "export"),
                         [](const auto& info) { return std::string(info.param); });

struct SharedOutput {
  const char* name;
  std::vector<std::string> options;
  std::string script;
  const char* says;
  friend void PrintTo(const SharedOutput& param, std::ostream* os) { *os << param.name; }
};

class SharedOutputs : public Output, public ::testing::WithParamInterface<SharedOutput> {};

TEST_P(SharedOutputs, AreRefusedWithStatus2BeforeAnythingIsWritten) {
  fs::create_directory_symlink(".", root / "here");
  const Outcome run = RunScript(GetParam().script, GetParam().options);
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find(GetParam().says), std::string::npos) << run.err;
  for (const char* file : {"same.json", "batch-parameters.json", "p.svg", "t.svg"})
    EXPECT_FALSE(fs::exists(root / file)) << file;
}

constexpr const char* kSameFile = "name the same file; give each output a file of its own";
INSTANTIATE_TEST_SUITE_P(
    Cases, SharedOutputs,
    ::testing::Values(
        SharedOutput{"OutputAndTrace", {"--output", "same.json", "--trace", "same.json"}, "", kSameFile},
        SharedOutput{"SpelledApart", {"--output", "out/../same.json", "--trace", "./same.json"}, "",
                     "velbatch: --output and --trace name the same file"},
        SharedOutput{"ThroughALinkedDirectory", {"--output", "here/same.json", "--trace", "same.json"}, "", kSameFile},
        SharedOutput{"TraceAndTheDefaultOutput", {"--trace", "batch-parameters.json"}, "", kSameFile},
        SharedOutput{"OutputAndRecord", {"--output", "same.json", "--record", "./same.json"}, "",
                     "velbatch: --output and --record name the same file"},
        SharedOutput{"SnapshotOverTheOutput", {"--output", "p.svg"}, std::string(kOneRow) + "snapshot here/p.svg\nexport\n",
                     "job:7: the snapshot "},
        SharedOutput{"SnapshotOverTheTrace", {"--trace", "t.svg"}, "snapshot t.svg\n",
                     "would take the place of the parameters file, the trace or the recorded job"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velbatch::test
