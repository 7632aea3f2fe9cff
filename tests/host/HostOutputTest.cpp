// The files velbatch writes under faults: the trace and every other output replace the
// old file only when whole, never write through a link to a file, keep the old permission
// bits, leave no temporary file, and name what could not be written; streams (standard
// output, devices, pipes) are written through; no output takes the place of another file
// of the run.
// SPDX-License-Identifier: Apache-2.0
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "VelbatchRun.h"

namespace velbatch::test {
namespace {

namespace fs = std::filesystem;

class Output : public JobFolder {
protected:
  ::testing::AssertionResult NoTemporaryFile() const {
    // The iterator does not follow links to directories by default. That keeps the walk finite in
    // the tests that make `here`, a link back to root itself.
    for (const auto& entry : fs::recursive_directory_iterator(root))
      if (entry.path().extension() == ".tmp")
        return ::testing::AssertionFailure() << "a temporary file was left: " << entry.path();
    return ::testing::AssertionSuccess();
  }
};

TEST_F(Output, ATraceReplacesALinkAndLeavesItsTargetAlone) {
  WriteFile(root / "victim", "old\n");
  // The link's target is relative, so it is resolved from the link's own directory, and a write
  // through trace.jsonl would land in victim.
  fs::create_symlink("victim", root / "trace.jsonl");
  const Outcome run = RunScript(std::string(kOneRow) + "export\n", {"--trace", "trace.jsonl"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadFile(root / "victim"), "old\n");
  // symlink_status looks at the name itself. Plain status would follow a link to victim and call
  // it a regular file as well, so it could not tell a replaced link from one left in place.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(root / "trace.jsonl")));
  EXPECT_NE(ReadFile(root / "trace.jsonl").find("VELBatchFrame::FillParametersFile"), std::string::npos);
}

struct UnfinishedTrace {
  const char* name;
  std::string script;
  Shell shell;
  int status;
  const char* says;
  // GoogleTest finds this friend by argument-dependent lookup and prints the case's name in its
  // messages; otherwise it would dump the bytes of the struct. The other parameter structs do the
  // same.
  friend void PrintTo(const UnfinishedTrace& param, std::ostream* os) { *os << param.name; }
};

// The fixture already derives from ::testing::Test through Output, so only the parameter interface
// is added. TestWithParam would bring in a second Test base.
class UnfinishedTraces : public Output, public ::testing::WithParamInterface<UnfinishedTrace> {};

TEST_P(UnfinishedTraces, LeaveTheOldTraceUnchanged) {
  WriteFile(root / "trace.jsonl", kOldTrace);
  const Outcome run = RunScript(GetParam().script, {"--trace", "trace.jsonl"}, GetParam().shell);
  EXPECT_EQ(run.status, GetParam().status) << run.err;
  EXPECT_NE(run.err.find(GetParam().says), std::string::npos) << run.err;
  EXPECT_EQ(ReadFile(root / "trace.jsonl"), kOldTrace);
  EXPECT_TRUE(NoTemporaryFile());
}

INSTANTIATE_TEST_SUITE_P(Cases, UnfinishedTraces,
                         ::testing::Values(UnfinishedTrace{"StoppedAtLine2",
                                                           "show\npress _BtnNothing\n",
                                                           {},
                                                           2,
                                                           "the trace trace.jsonl was not written, as the run stopped"},
                                           // A file-size limit stands in for a full disk: writes past it fail with
                                           // EFBIG, and the signal that the system sends with it ends nothing.
                                           UnfinishedTrace{"DiskFull",
                                                           std::string(kOneRow),
                                                           {"ulimit -f 1;", ""},
                                                           1,
                                                           "cannot write the trace trace.jsonl: File too large"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Output, AFileSizeLimitFailsThePictureAndEndsNothing) {
  // The shell sets the limit before it starts velbatch, which inherits it. One unit is 512 or 1024
  // bytes depending on the shell, so the picture has to be larger than that for the write to fail.
  const Outcome run = RunScript("snapshot p.svg\npress _BtnRemoveFile\n", {}, {"ulimit -f 1;", ""});
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.err.find("velbatch: cannot write the picture " + (root / "p.svg").string() + ": File too large"),
            std::string::npos)
      << run.err;
  // Only the command after the snapshot can print this line, so finding it shows that a failed
  // picture sets the status to 1 but does not stop the script.
  EXPECT_NE(run.out.find("press _BtnRemoveFile: the button is disabled"), std::string::npos)
      << "the job goes on after the failed write";
  // No picture was there before, so not even a partial one may appear under its name.
  EXPECT_FALSE(fs::exists(root / "p.svg"));
  EXPECT_TRUE(NoTemporaryFile());
}

// The parameters file is written as the panel exports, into a temporary file that takes
// the old file's place only once the export went through and the file is whole: an
// export that fails, or a disk that fills up while the panel exports, leaves the old file
// as it was and no temporary file.
TEST_F(Output, AnExportThatFailsOrCannotBeWrittenKeepsTheOldParametersFile) {
  std::string manyRows = "press _BtnBrowseTargetDir\nchoose out\nok\npress _BtnAddFile\nchoose";
  for (int row = 0; row < 50; ++row) manyRows += " in/part" + std::to_string(row) + ".VELPart";
  manyRows += "\nok\n";
  const struct {
    std::string script;
    Shell shell;
    const char* says;
  } cases[] = {{"export\n", {}, "the export failed and no parameters file was written"},
               {manyRows + "export\n", {"ulimit -f 1;", ""}, "cannot write the parameters file"}};
  for (const auto& [script, shell, says] : cases) {
    WriteFile(root / "batch-parameters.json", kOldParameters);
    const Outcome run = RunScript(script, {}, shell);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE((run.out + run.err).find(says), std::string::npos) << run.out << run.err;
    EXPECT_EQ(ReadFile(root / "batch-parameters.json"), kOldParameters);
    EXPECT_TRUE(NoTemporaryFile());
  }
}

// Bits apart from the owner's, so that a mask of the owner's bits alone shows; none of
// them but 0664 the mode that a new file gets, and 0664 under a umask that would clear
// the group's write.
TEST_F(Output, AReplacedFileKeepsItsPermissionBits) {
  for (const fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0705), fs::perms(0664)}) {
    WriteFile(root / "batch-parameters.json", kOldParameters);
    fs::permissions(root / "batch-parameters.json", mode);
    const Outcome run = RunScript(std::string(kOneRow) + "export\n", {}, {"umask 022;", ""});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(fs::status(root / "batch-parameters.json").permissions() & fs::perms::all, mode);
    EXPECT_NE(ReadFile(root / "batch-parameters.json"), kOldParameters);
  }
}

TEST_F(Output, ANewFileTakesTheUmaskFromReadAndWriteForAll) {
  for (const auto& [umask, mode] : {std::pair{"027", fs::perms(0640)}, std::pair{"002", fs::perms(0664)}}) {
    fs::remove(root / "batch-parameters.json");
    const Outcome run = RunScript(std::string(kOneRow) + "export\n", {}, {std::string("umask ") + umask + ";", ""});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(fs::status(root / "batch-parameters.json").permissions() & fs::perms::all, mode) << "umask " << umask;
  }
}

// A finished file must survive a crash right after velbatch names it: the file reaches
// the disk before the rename, and the directory after it.
TEST_F(Output, AFileIsFlushedBeforeItsRenameAndItsDirectoryAfter) {
  const fs::path log = root / "sync.log";
  const Shell spied{
      "SYNC_SPY_LOG='" + log.string() + "' LD_PRELOAD='" SYNC_SPY_FILE "' ASAN_OPTIONS=verify_asan_link_order=0", ""};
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
  // 250 letters and the 5 of ".json" make 255 bytes, the usual limit for one name on Linux file
  // systems. A temporary name made by adding a suffix to the target's would be too long here.
  const std::string name = std::string(250, 'p') + ".json";
  const Outcome run = RunScript(std::string(kOneRow) + "export\n", {"--output", name});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(InputPaths(Parameters(root / name)).size(), 1u);
  EXPECT_TRUE(NoTemporaryFile());
}

class FullStandardOutput : public Output, public ::testing::WithParamInterface<const char*> {};

TEST_P(FullStandardOutput, GivesStatus1AndSaysSo) {
  // Writes to /dev/full fail as on a full disk. With buffered output the error may come only at a
  // flush, so it can surface after the command that printed has finished.
  const Outcome run = RunScript(std::string(kOneRow) + GetParam() + "\n", {}, {"", "/dev/full"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("velbatch: standard output could not take everything the job printed"), std::string::npos)
      << run.err;
}

INSTANTIATE_TEST_SUITE_P(Cases, FullStandardOutput, ::testing::Values("show", "dump", "export"),
                         [](const auto& info) { return std::string(info.param); });

// The panel's teardown gives back the box that the job left open, after the trace is put
// in place: nothing of it reaches the trace, and the run ends with its status.
TEST_F(Output, AJobThatEndsWithABoxOpenPutsItsTraceInPlace) {
  const Outcome run = RunScript("press _BtnAddFile\n", {"--trace", "trace.jsonl"});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string trace = ReadFile(root / "trace.jsonl");
  EXPECT_TRUE(
      trace.ends_with("{\"call\":\"VELIFmuDialogBox::SetVisibility\",\"args\":[\"_BrowseFile\",2],\"result\":0}\n"))
      << trace;
  EXPECT_TRUE(NoTemporaryFile());
}

// A trace on standard output is written as each call is made, before what a later
// command prints; and a run that stops at a line has written it all the same.
TEST_F(Output, ATraceOnStandardOutputIsWrittenCallByCall) {
  const Outcome run = RunScript(std::string(kOneRow) + "show\npress _BtnNothing\n", {"--trace", "-"});
  EXPECT_EQ(run.status, 2) << run.err;
  const auto call = run.out.find("{\"call\":\"VELIFmuDialogBox::Release\"");
  const auto drawing = run.out.find("+- Data exchange");
  ASSERT_NE(call, std::string::npos) << run.out;
  ASSERT_NE(drawing, std::string::npos) << run.out;
  EXPECT_LT(call, drawing);
  EXPECT_EQ(run.err.find("not written"), std::string::npos) << run.err;
}

// Standard output a pipe, as in `velbatch --output /dev/stdout job | jq`: the parameters
// go through it.
TEST_F(Output, StandardOutputOnAPipeIsWrittenThrough) {
  WriteFile(root / "job", std::string(kOneRow) + "export\n");
  const std::string command = "cd '" + root.string() + "' && '" VELBATCH_FILE "' --output /dev/stdout job";
  FILE* const pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string received;
  char buffer[4096];
  while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe)) received.append(buffer, got);
  const int status = pclose(pipe);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << received;
  EXPECT_NE(received.find("\"format\": \"velbatch-parameters\""), std::string::npos) << received;
  EXPECT_TRUE(NoTemporaryFile());
}

// A snapshot takes the place of a picture, and of nothing else.
TEST_F(Output, ASnapshotTakesThePlaceOfAPictureOnly) {
  WriteFile(root / "old.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"></svg>\n");
  WriteFile(root / "p.svg", kOldParameters);
  const Outcome run = RunScript("snapshot old.svg\nsnapshot p.svg\n");
  EXPECT_EQ(run.status, 2) << run.err;
  EXPECT_TRUE(run.err.starts_with("job:2: " + (root / "p.svg").string() +
                                  " is a parameters file, not an SVG picture; the snapshot "))
      << run.err;
  EXPECT_EQ(ReadFile(root / "p.svg"), kOldParameters);
  EXPECT_TRUE(ReadFile(root / "old.svg").starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\" width=")) << "replaced";
}

TEST_F(Output, DashIsStandardOutputForTheParametersFileAndTheTrace) {
  // Both outputs may share standard output through the dash, while two options that name one
  // regular file are refused. The parameters file is recognised by the blank after its colons, the
  // trace by its compact form without one.
  const Outcome run = RunScript(std::string(kOneRow) + "export\n", {"--output", "-", "--trace", "-"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("\"format\": \"velbatch-parameters\""), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("{\"call\":\"VELBatchFrame::FillParametersFile\""), std::string::npos) << run.out;
  EXPECT_FALSE(fs::exists(root / "-"));
}

struct Stream {
  const char* name;
  std::vector<std::string> options;
  std::string output;  // where the shell sends standard output; empty: the usual file
  friend void PrintTo(const Stream& param, std::ostream* os) { *os << param.name; }
};

class Streams : public Output, public ::testing::WithParamInterface<Stream> {};

// Run as root, too: a device or a system link replaced by a file would break the machine.
TEST_P(Streams, AreWrittenThroughAndNeverReplaced) {
  // The link is made in all the cases, though only one of them names it, so that the checks below
  // can be the same for all.
  fs::create_symlink("/dev/null", root / "null-link");
  const Outcome run = RunScript(std::string(kOneRow) + "export\n", GetParam().options, {"", GetParam().output});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(fs::is_character_file(fs::symlink_status("/dev/null")));
  // On Linux this name is itself a symbolic link, so a rename over it would leave a regular file
  // in its place.
  EXPECT_TRUE(fs::is_symlink("/dev/stdout"));
  EXPECT_TRUE(fs::is_symlink(root / "null-link"));
  EXPECT_TRUE(NoTemporaryFile());
}

INSTANTIATE_TEST_SUITE_P(Cases, Streams,
                         ::testing::Values(Stream{"DevNull", {"--output", "/dev/null", "--trace", "/dev/null"}, ""},
                                           Stream{
                                               "ALinkToADevice", {"--output", "null-link", "--trace", "null-link"}, ""},
                                           Stream{"StandardOutputOnADevice",
                                                  {"--output", "/dev/stdout", "--trace", "/dev/stdout"},
                                                  "/dev/null"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Output, APipeIsWrittenThrough) {
  ASSERT_EQ(mkfifo((root / "pipe").c_str(), 0600), 0);
  // The test reads the pipe: open before velbatch, which then finds a reader.
  const int reader = open((root / "pipe").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  // Nobody reads while velbatch runs, so the whole document has to fit in the pipe's buffer, or
  // the write would block. The data stays there after velbatch ends because the reader is still
  // open.
  const Outcome run = RunScript(std::string(kOneRow) + "export\n", {"--output", "pipe"});
  EXPECT_EQ(run.status, 0) << run.err;
  // 1 << 16 is 65536 bytes, the default capacity of a pipe on Linux, so one read can take all that
  // is waiting.
  std::string received(1 << 16, '\0');
  const ssize_t got = read(reader, received.data(), received.size());
  close(reader);
  // 0 means that nothing was written and -1 that the read failed. Either has to stop the test
  // before the resize, where -1 would turn into a huge size.
  ASSERT_GT(got, 0);
  received.resize(static_cast<std::size_t>(got));
  EXPECT_NE(received.find("\"format\": \"velbatch-parameters\""), std::string::npos) << received;
  EXPECT_TRUE(fs::is_fifo(root / "pipe"));
}

struct SharedOutput {
  const char* name;
  std::vector<std::string> options;
  std::string script;
  const char* says;
  friend void PrintTo(const SharedOutput& param, std::ostream* os) { *os << param.name; }
};

class SharedOutputs : public Output, public ::testing::WithParamInterface<SharedOutput> {
protected:
  // The plug-in and the resources folder lie beside the program, so both are found from its path.
  static fs::path Programs() { return fs::path(VELBATCH_FILE).parent_path(); }
};

// Files of the run already there: a file with a hard link and a symbolic link to it, a
// copy of the resources (its title file empty) with a link to its catalog, and a link to
// the job script.
TEST_P(SharedOutputs, AreRefusedWithStatus2BeforeAnythingIsWritten) {
  fs::create_directory_symlink(".", root / "here");
  WriteFile(root / "existing.json", "old");
  fs::create_hard_link(root / "existing.json", root / "hard.json");
  fs::create_symlink("existing.json", root / "soft.json");
  fs::copy(Programs() / "resources", root / "res", fs::copy_options::recursive);
  // Empty, so that what it holds lets an output take its place: only its part in the run forbids it.
  WriteFile(root / "res" / "en" / "VELDataExchangeBox.resources", "");
  const fs::path catalog = root / "res" / "en" / "VELDataExchangeBox.catalog";
  fs::create_symlink(catalog, root / "catalog.svg");
  fs::create_symlink("job", root / "job.svg");
  const std::string catalogText = ReadFile(catalog);

  const Outcome run = RunScript(GetParam().script, GetParam().options);
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find(GetParam().says), std::string::npos) << run.err;
  for (const char* file : {"same.json", "batch-parameters.json", "p.svg", "t.svg", "-"})
    EXPECT_FALSE(fs::exists(root / file)) << file;
  EXPECT_EQ(ReadFile(root / "existing.json"), "old");
  EXPECT_EQ(ReadFile(root / "job"), GetParam().script);
  EXPECT_EQ(ReadFile(catalog), catalogText);
  EXPECT_TRUE(fs::is_symlink("/dev/stdout"));
  EXPECT_TRUE(NoTemporaryFile());
}

constexpr const char* kSameFile = "name the same file; give each output a file of its own";
INSTANTIATE_TEST_SUITE_P(
    Cases, SharedOutputs,
    ::testing::Values(
        SharedOutput{"OutputAndTrace", {"--output", "same.json", "--trace", "same.json"}, "", kSameFile},
        SharedOutput{"SpelledApart",
                     {"--output", "out/../same.json", "--trace", "./same.json"},
                     "",
                     "velbatch: --output and --trace name the same file"},
        SharedOutput{"ThroughALinkedDirectory", {"--output", "here/same.json", "--trace", "same.json"}, "", kSameFile},
        SharedOutput{"TraceAndTheDefaultOutput", {"--trace", "batch-parameters.json"}, "", kSameFile},
        SharedOutput{"OutputAndRecord",
                     {"--output", "same.json", "--record", "./same.json"},
                     "",
                     "velbatch: --output and --record name the same file"},
        SharedOutput{"AnExistingFileSpelledApart",
                     {"--output", "existing.json", "--trace", "out/../existing.json"},
                     "",
                     "--output and --trace name the same file"},
        SharedOutput{"HardLinksOfOneFile",
                     {"--output", "existing.json", "--trace", "hard.json"},
                     "",
                     "--output and --trace name the same file"},
        SharedOutput{"ALinkAndItsFile",
                     {"--output", "soft.json", "--trace", "existing.json"},
                     "",
                     "--output and --trace name the same file"},
        SharedOutput{"OutputOverTheScript",
                     {"--output", "job"},
                     "",
                     "velbatch: --output and the job script job name the same file"},
        SharedOutput{
            "TraceOverTheScript", {"--trace", "./job"}, "show\n", "--trace and the job script job name the same file"},
        SharedOutput{"OutputOverTheProgram",
                     {"--output", fs::path(VELBATCH_FILE).string()},
                     "",
                     "velbatch: --output and the program "},
        SharedOutput{"OutputOverALibraryOfTheProgram",
                     {"--output", (fs::path(VELBATCH_FILE).parent_path() / "libVELFoundation.so").string()},
                     "",
                     "velbatch: --output and the library "},
        SharedOutput{"TraceOverALibraryOfTheProgram",
                     {"--trace", (fs::path(VELBATCH_FILE).parent_path() / "libVELSim.so").string()},
                     "",
                     "velbatch: --trace and the library "},
        SharedOutput{"SpelledThroughAMissingDirectory",
                     {"--output", "missing/../same.json", "--trace", "same.json"},
                     "",
                     "velbatch: --output and --trace name the same file"},
        SharedOutput{"OutputOverThePlugin",
                     {"--output", (fs::path(VELBATCH_FILE).parent_path() / "libQuondix.so").string()},
                     "",
                     "--output and the plug-in "},
        SharedOutput{"OutputOverAResourceFile",
                     {"--resources", "res", "--output", "res/en/VELDataExchangeBox.resources"},
                     "",
                     "velbatch: --output and the panel's resource file "},
        SharedOutput{"OutputOverTheStandardOutput",
                     {"--output", "/dev/stdout"},
                     "",
                     "velbatch: --output and the standard output (- for --output and --trace) name the same file"},
        SharedOutput{"TraceOverTheRedirectedStandardOutput",
                     {"--trace", ".streams/out"},
                     "",
                     "velbatch: --trace and the standard output (- for --output and --trace) name the same file"},
        SharedOutput{"DashForTheRecord",
                     {"--output", "-", "--record", "-"},
                     "",
                     "velbatch: --record -: - names standard output only for --output and --trace"},
        SharedOutput{"SnapshotOverTheOutput",
                     {"--output", "p.svg"},
                     std::string(kOneRow) + "snapshot here/p.svg\nexport\n",
                     "job:7: --output and the snapshot "},
        SharedOutput{
            "SnapshotOverTheTrace", {"--trace", "t.svg"}, "snapshot t.svg\n", "job:1: --trace and the snapshot "},
        SharedOutput{"SnapshotOverTheScript", {}, "snapshot job.svg\n", "job:1: the job script job and the snapshot "},
        SharedOutput{"SnapshotOverAResourceFile",
                     {"--resources", "res"},
                     "snapshot catalog.svg\n",
                     "job:1: the panel's resource file "}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velbatch::test
