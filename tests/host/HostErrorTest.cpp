// velbatch's failures as a user meets them: the exit status and the message for a line
// that cannot be run, a plug-in that cannot be used, an export or output that fails, bad
// input at the edges (the script, the output path, the resources), and the descriptors
// or the memory running out.
// SPDX-License-Identifier: Apache-2.0
#include <sys/stat.h>

#include <sstream>

#include "VelbatchRun.h"

namespace velbatch::test {
namespace {

namespace fs = std::filesystem;

// A run of velbatch that meets a fault, in a folder of its own.
class FailingRun : public JobFolder {};

// One script line that cannot be run. `script` may hold good lines before the bad one, and
// `message` begins with the number of the bad line, since the test puts only "job:" in front of
// it.
struct BadLine {
  const char* name;
  std::string script;
  const char* message;  // after "job:LINE: "
  friend void PrintTo(const BadLine& param, std::ostream* os) { *os << param.name; }
};

class BadLines : public FailingRun, public ::testing::WithParamInterface<BadLine> {};

// The export added after the script would betray a run that went on: in the cases that start with
// kOneRow the list has a row, so it would write batch-parameters.json. Its leading line break also
// ends a script whose last line has none.
TEST_P(BadLines, StopTheRunWithTheLineAndStatus2) {
  const Outcome run = RunScript(GetParam().script + "\nexport\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.err.starts_with(std::string("job:") + GetParam().message)) << run.err;
  EXPECT_FALSE(fs::exists(root / "batch-parameters.json")) << "the run stopped at the bad line";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadLines,
    ::testing::Values(
        BadLine{"UnknownCommand", "# head\n\nclick Options",
                "3: unknown command 'click'; the commands are: press WIDGET"},
        BadLine{"UnknownWidget", "press _BtnNothing", "1: no widget named '_BtnNothing'"},
        BadLine{"NotAButton", "press EdtTargetDir",
                "1: the widget 'EdtTargetDir' is a VELDlgEditor, not a VELDlgPushButton"},
        BadLine{"NoOpenBoxToChoose", "choose out", "1: no selection box is open"},
        BadLine{"NoOpenBoxToConfirm", "press _BtnAddFile\ncancel\nok", "3: no selection box is open to confirm"},
        BadLine{"DirectoryBoxGivenTwoPaths", "press _BtnBrowseTargetDir\nchoose out a.VELPart",
                "2: the open box _BrowseDir chooses one directory, and 2 paths were given"},
        BadLine{"LabelNotInTheCombo", "format STEP2",
                "1: the format combo has no line STEP2; its lines (from 0) are: KORAX,"},
        BadLine{"LineNotInTheCombo", "format 11", "1: the format combo has no line 11"},
        BadLine{"UnquotedLabelWithABlank", "format IGES 3D", "1: usage: format LABEL|N"},
        BadLine{"RowNotInTheList", std::string(kOneRow) + "select 0 1", "7: the file list has 1 rows, numbered from 0"},
        BadLine{"RowNotANumber", "select first", "1: 'first' is no row number"},
        BadLine{"SnapshotNotSvg", "snapshot panel.png", "1: the snapshot is an SVG picture"},
        BadLine{"NulByte", std::string("press Options\nshow\0\n", 20), "2: the line holds a NUL byte"},
        BadLine{"InvalidUtf8", "press Options\nchoose caf\xE9", "2: the line is not valid UTF-8"},
        BadLine{"OpenQuote", "choose \"out", "1: a double quote is not closed on this line"},
        BadLine{
            "LineBreaksOfCrAlone", "press _BtnAddFile\rchoose a.VELPart\rok\r",
            "1: the line holds a carriage return (CR) before its end, as a script whose lines end in CR alone does"},
        BadLine{"BackslashInAFileName", std::string(kOneRow) + "press _BtnAddFile\nchoose /in/sub\\b.VELPart",
                "8: the path /in/sub\\b.VELPart holds a backslash, which the panel takes for a separator between "
                "folders, so it would name another file"},
        BadLine{"BackslashInADirectoryName", "press _BtnBrowseTargetDir\nchoose /out\\put",
                "2: the path /out\\put holds a backslash"}),
    [](const auto& info) { return std::string(info.param.name); });

// A script, the options before it and the folder to start in; an empty `workingDirectory` is the
// test's folder itself. `says` is looked for anywhere in the error output, because the script is
// given by its full path, which may come before "job:1:".
struct UnsafeText {
  const char* name;
  std::string script;
  std::vector<std::string> options;
  std::string workingDirectory;  // beneath the test's folder
  std::string says;              // @ROOT@ for the test's folder
  friend void PrintTo(const UnsafeText& param, std::ostream* os) { *os << param.name; }
};

class UnsafeTexts : public FailingRun, public ::testing::WithParamInterface<UnsafeText> {};

// Each is refused with status 2 and a message that shows the text escaped and cut short.
TEST_P(UnsafeTexts, AreRefusedAndShownSafely) {
  // A directory named by the single byte FF, which is not valid UTF-8, is made in every case so
  // that one of them can start velbatch in it.
  fs::create_directories(root / "\xFF");
  fs::create_directory_symlink("\xFF", root / "link");
  WriteFile(root / "job", GetParam().script);
  std::vector<std::string> arguments = GetParam().options;
  arguments.push_back((root / "job").string());
  const Outcome run = Velbatch(arguments, root / GetParam().workingDirectory);
  EXPECT_EQ(run.status, 2);
  std::string says = GetParam().says;
  // The folder's name is known only at run time, so the table writes @ROOT@ for it; 6 is the
  // length of that mark, and the first one found is replaced.
  if (const auto at = says.find("@ROOT@"); at != std::string::npos) says.replace(at, 6, root.string());
  EXPECT_NE(run.err.find(says), std::string::npos) << run.err;
  // The ten-megabyte word is shown as its first 300 bytes and a note of its full size, so 1000
  // bytes leave room for the rest of the message, while a message that quoted the word whole would
  // exceed them by far.
  EXPECT_LT(run.err.size(), 1000u) << "a long word is quoted cut short";
  // The set holds the escape character, the bell and the byte FF, the raw bytes that the cases
  // feed in; the message may show them only spelled out, as \x1B, \x07 and \xFF.
  EXPECT_EQ(run.err.find_first_of("\x1B\x07\xFF"), std::string::npos) << "no raw control or stray byte";
  EXPECT_FALSE(fs::exists(root / "batch-parameters.json"));
}

// The first word of the control-character script runs to the blank, so the command is shown with
// both its escape and its bell spelled out. The case that names a plug-in that does not exist
// still expects the complaint about the empty --output and status 2, not the 3 of a plug-in that
// cannot be loaded: the options are judged before the plug-in is looked for.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnsafeTexts,
    ::testing::Values(
        UnsafeText{"EmptyPath",
                   "press _BtnBrowseTargetDir\nchoose \"\"\nok\n",
                   {},
                   "",
                   "job:2: an empty path names no file or directory"},
        UnsafeText{"ControlCharacters", "\x1B[2Jpress\x07 x\n", {}, "", "job:1: unknown command '\\x1B[2Jpress\\x07'"},
        UnsafeText{"TenMegabyteWord",
                   // NOLINTNEXTLINE(bugprone-string-constructor): a word of ten megabytes is the case
                   "press " + std::string(10'000'000, 'w') + "\n",
                   {},
                   "",
                   "job:1: no widget named '" + std::string(300, 'w') + "... (10000000 bytes in all)'"},
        UnsafeText{"NonUtf8Option",
                   "show\n",
                   {"--output", "\xFF/p.json"},
                   "",
                   "velbatch: --output \\xFF/p.json is not UTF-8 text"},
        UnsafeText{"EmptyOutputBeforeThePlugin",
                   "show\n",
                   {"--plugin", "NoSuchPlugin", "--output", ""},
                   "",
                   "velbatch: --output was given an empty value, which names nothing"},
        UnsafeText{"NonUtf8WorkingDirectory",
                   "show\n",
                   {},
                   "\xFF",
                   "velbatch: the working directory @ROOT@/\\xFF is not UTF-8"}),
    [](const auto& info) { return std::string(info.param.name); });

// The working directory is removed before velbatch starts: only relative paths need it.
TEST_F(FailingRun, AWorkingDirectoryThatIsGoneMattersOnlyToRelativePaths) {
  fs::create_directories(root / "gone");
  // The shell enters the folder and removes it by way of its parent, since rmdir refuses the name
  // "."; the program started after that has a working directory that no path leads to any more.
  const Shell removed{"cd gone && rmdir ../gone &&", ""};
  // The script, the output and both chosen paths are absolute, so none of them has to be resolved
  // against the working directory and the export succeeds.
  WriteFile(root / "job", "press _BtnBrowseTargetDir\nchoose " + (root / "out").string() +
                              "\nok\npress _BtnAddFile\nchoose " + (root / "a.VELPart").string() + "\nok\nexport\n");
  const std::string output = (root / "out" / "p.json").string();
  const Outcome absolute = Velbatch({"--output", output, (root / "job").string()}, root, "", VELBATCH_FILE, removed);
  ASSERT_EQ(absolute.status, 0) << absolute.err;
  EXPECT_EQ(InputPaths(Parameters(output)), std::vector<std::string>{(root / "a.VELPart").string()});

  // The first run removed the folder, so the second needs it made again.
  fs::create_directories(root / "gone");
  // Only the word `out` is relative here. The script comes through standard input as "-", its
  // first line names no path and passes, and the refusal therefore points to <stdin>:2, where the
  // path is used.
  const Outcome relative =
      Velbatch({"--output", output, "-"}, root, "press _BtnBrowseTargetDir\nchoose out\n", VELBATCH_FILE, removed);
  EXPECT_EQ(relative.status, 2);
  EXPECT_EQ(relative.err,
            "<stdin>:2: the relative path out needs the working directory, which no longer exists; "
            "give an absolute path\n");
}

// A link to a name that is not UTF-8 has no real path the parameters could hold: the
// panel keeps the path as chosen, and the trace stays JSON.
TEST_F(FailingRun, ARealPathThatIsNotUtf8IsNotTaken) {
  fs::create_directories(root / "\xFF");
  // The link's own name is plain ASCII and only its target is not UTF-8, so the script is valid
  // text and the trouble appears only when the path is resolved.
  fs::create_directory_symlink("\xFF", root / "link");
  const Outcome run =
      RunScript("press _BtnBrowseTargetDir\nchoose link\nok\npress _BtnAddFile\nchoose a.VELPart\nok\nexport\n",
                {"--trace", "trace.jsonl"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The entry has to end in `link`, as it was chosen; the resolved path would end in the byte FF,
  // which JSON text cannot hold.
  EXPECT_EQ(Parameters(root / "batch-parameters.json")["output"][0]["path"], (root / "link").string());
  std::istringstream trace(ReadFile(root / "trace.jsonl"));
  // nlohmann's accept refuses a string with invalid UTF-8, so a raw FF byte in a trace line would
  // fail here just as a missing brace would.
  for (std::string line; std::getline(trace, line);) EXPECT_TRUE(nlohmann::json::accept(line)) << line;
}

// No line before this one fills the list or selects a row. Pressing a disabled button is no fault
// of the script: the notice goes to standard output and the status stays 0.
TEST_F(FailingRun, ADisabledButtonDoesNothingAndTheHostSaysSo) {
  const Outcome run = RunScript("press _BtnRemoveFile\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "press _BtnRemoveFile: the button is disabled, nothing happened\n");
}

// Confirming a file while no target directory is set makes the panel open this window. A job has
// nobody to close it, so the host prints it and goes on; its text comes first in the output, ahead
// of what `show` draws.
TEST_F(FailingRun, AMessageWindowIsPrintedAndClosed) {
  const Outcome run = RunScript("press _BtnAddFile\nchoose a.VELPart\nok\nshow\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.out.starts_with("message window notif2 \"No target directory\": No target directory is set."))
      << run.out;
}

// The result is one number shown twice: 0x80004005 read as a signed 32-bit value is 2147500037 -
// 4294967296 = -2147467259. The script itself is well formed, so this is status 1 and not the 2 of
// a bad line.
TEST_F(FailingRun, AnExportWithNoRowGivesStatus1AndNoFile) {
  const Outcome run = RunScript("export\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out,
            "export: result -2147467259 (0x80004005): the export failed and no parameters file was written; "
            "add files to the list, or run with --trace to see which call failed\n");
  EXPECT_FALSE(fs::exists(root / "batch-parameters.json"));
}

// The first script fails an export on an empty list, then adds a row and exports well, which gives
// 0. The second does the reverse: its row is removed before the second export, so it ends with 1
// although the first export succeeded.
TEST_F(FailingRun, OnlyTheLastExportDecidesTheStatus) {
  EXPECT_EQ(RunScript(std::string("export\n") + std::string(kOneRow) + "export\n").status, 0);
  EXPECT_EQ(RunScript(std::string(kOneRow) + "export\nselect 0\npress _BtnRemoveFile\nexport\n").status, 1);
}

// An output path that cannot be written. `reason` is one part of the message, checked apart from
// its fixed start and its closing advice, so the table need not repeat the whole text.
struct Unwritable {
  const char* name;
  std::string output;  // relative to the test's folder unless absolute
  const char* reason;
  friend void PrintTo(const Unwritable& param, std::ostream* os) { *os << param.name; }
};

class UnwritableOutputs : public FailingRun, public ::testing::WithParamInterface<Unwritable> {};

TEST_P(UnwritableOutputs, AreReportedWithStatus1AndLeaveNothing) {
  ASSERT_EQ(mkfifo((root / "pipe").c_str(), 0600), 0);
  // Both links are made in every case, not only where one is the output, so the checks at the end
  // hold for the whole folder. Their targets are relative and resolve in the test's folder:
  // missing.json is not there, while `out` is a directory.
  fs::create_symlink("missing.json", root / "dangling.json");
  fs::create_directory_symlink("out", root / "out-link");
  const Outcome run = RunScript(std::string(kOneRow) + "export\n", {"--output", GetParam().output});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("velbatch: cannot write the parameters file "), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(GetParam().reason), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("; choose a path in a directory that exists and that you may write to"), std::string::npos);
  // The walk enters `out` but not `out-link`, since this iterator does not follow directory links
  // unless told to.
  for (const auto& entry : fs::recursive_directory_iterator(root))
    EXPECT_NE(entry.path().extension(), ".tmp") << "a temporary file was left: " << entry.path();
  EXPECT_FALSE(fs::exists(root / "batch-parameters.json"));
  EXPECT_FALSE(fs::exists(root / "missing.json")) << "no file where the dangling link points";
  // Renaming a finished file onto a link replaces the link itself and not what it points to, so a
  // writer that works through a temporary file has to refuse these names first. is_symlink looks
  // at the entry without following it.
  for (const char* link : {"dangling.json", "out-link"})
    EXPECT_TRUE(fs::is_symlink(root / link)) << link << " was replaced";
  EXPECT_TRUE(fs::is_fifo(root / "pipe")) << "nothing took the pipe's place";
}

// The failures come at different moments. The first three cases cannot create the temporary file,
// the directory and the two links are refused for what the name stands for, and /dev/full can be
// opened but fails on writing for lack of space.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnwritableOutputs,
    ::testing::Values(Unwritable{"MissingDirectory", "missing/parameters.json",
                                 "cannot create a temporary file in missing: No such file or directory"},
                      Unwritable{"UnderARegularFile", "a.VELPart/parameters.json",
                                 "cannot create a temporary file in a.VELPart: Not a directory"},
                      Unwritable{"InProc", "/proc/parameters.json",
                                 ": cannot create the temporary file /proc/.velbatch-"},
                      Unwritable{"IsADirectory", "out", ": it names a directory, not a file"},
                      Unwritable{"LinkToADirectory", "out-link", ": it names a directory, not a file"},
                      Unwritable{"DanglingLink", "dangling.json",
                                 ": it is a link to missing.json, which does not exist, and "
                                 "velbatch makes no file where a link points"},
                      Unwritable{"AFullDevice", "/dev/full", ": No space left on device"}),
    [](const auto& info) { return std::string(info.param.name); });

// Without --plugin-dir the plug-in is looked for beside the program, and the name NoSuchJob
// becomes libNoSuchJob.so. Status 3 stands for a plug-in that cannot be used, apart from the 2 of
// bad input and the 1 of a failed export or output.
TEST_F(FailingRun, AMissingPluginGivesStatus3NamingTheFile) {
  const Outcome run = RunScript("show\n", {"--plugin", "NoSuchJob"});
  EXPECT_EQ(run.status, 3);
  const std::string file = (fs::path(VELBATCH_FILE).parent_path() / "libNoSuchJob.so").string();
  EXPECT_TRUE(run.err.starts_with("velbatch: cannot load the plug-in " + file + ": ")) << run.err;
  EXPECT_NE(run.err.find("No such file or directory"), std::string::npos) << run.err;
}

struct UnusablePlugin {
  const char* name;
  std::vector<std::string> options;
  // The file libBad.so in the folder "plugins": a part of the real plug-in (with its
  // section headers dropped, so that a segment is the first thing past the end), text,
  // a pipe or a directory; none when `bytes` is 0 and `kind` is empty.
  std::size_t bytes;
  bool withoutSections;
  const char* kind;
  // 2 where the option's value alone is at fault, 3 where the file or what it exports is.
  int status;
  const char* says;
  friend void PrintTo(const UnusablePlugin& param, std::ostream* os) { *os << param.name; }
};

// MakeBadPlugin hands back an AssertionResult for the test to assert on, because GoogleTest's
// fatal assertions cannot be used in a function that returns a value.
class UnusablePlugins : public FailingRun, public ::testing::WithParamInterface<UnusablePlugin> {
protected:
  ::testing::AssertionResult MakeBadPlugin() const {
    const fs::path bad = root / "plugins" / "libBad.so";
    fs::create_directories(bad.parent_path());
    const std::string kind = GetParam().kind;
    if (kind == "pipe" && mkfifo(bad.c_str(), 0600) != 0)
      return ::testing::AssertionFailure() << "no pipe could be made at " << bad;
    if (kind == "directory") fs::create_directory(bad);
    // This is a linker script, which a linker accepts under a library's name at build time; the
    // loader takes only ELF files.
    if (kind == "text") WriteFile(bad, "INPUT(libQuondix.so)\n");
    if (GetParam().bytes == 0) return ::testing::AssertionSuccess();
    std::string library = ReadFile(fs::path(VELBATCH_FILE).parent_path() / "libQuondix.so").substr(0, GetParam().bytes);
    // The section headers are checked before the segments, so a plain cut at 4096 bytes stops
    // there. Setting the two bytes of the section count to zero claims that there are none, which
    // lets the check go on to the segments. The text must be at least 62 bytes long for this; the
    // one case that asks for it keeps 4096.
    if (GetParam().withoutSections) library[60] = library[61] = '\0';  // e_shnum of a 64-bit ELF header
    WriteFile(bad, library);
    return ::testing::AssertionSuccess();
  }
};

TEST_P(UnusablePlugins, AreRefusedBeforeTheLoaderIsAsked) {
  ASSERT_TRUE(MakeBadPlugin());
  std::vector<std::string> options = GetParam().options;
  if (options.empty()) options = {"--plugin-dir", (root / "plugins").string(), "--plugin", "Bad"};
  const Outcome run = RunScript("show\n", options);
  EXPECT_EQ(run.status, GetParam().status);
  EXPECT_NE(run.err.find(GetParam().says), std::string::npos) << run.err;
  // `show` would print the panel, so an empty standard output tells that the plug-in was refused
  // before the first line ran.
  EXPECT_EQ(run.out, "");
}

// A 64-bit ELF header takes 64 bytes, so a cut at 40 ends within it; a cut at 4096 keeps the
// header but loses the section headers, which usually lie at the end of the file. The pipe has to
// be recognised before an ordinary open for reading, which would wait for a writer. In
// libBadFactory.so the factory's name belongs to a variable, so finding the name is not enough:
// calling data as code would crash.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnusablePlugins,
    ::testing::Values(
        UnusablePlugin{"NameWithSeparators",
                       {"--plugin", "/../../elsewhere/evil"},
                       0,
                       false,
                       "",
                       2,
                       "velbatch: --plugin /../../elsewhere/evil is no plain name"},
        UnusablePlugin{"NameWithABackslash", {"--plugin", "..\\evil"}, 0, false, "", 2, "is no plain name"},
        UnusablePlugin{"EmptyPluginDirectory",
                       {"--plugin-dir", ""},
                       0,
                       false,
                       "",
                       2,
                       "velbatch: --plugin-dir was given an empty value, which names nothing"},
        UnusablePlugin{
            "CutWithinItsHeader", {}, 40, false, "", 3, "the file is cut short: it is shorter than an ELF header"},
        UnusablePlugin{"CutBeforeItsSectionHeaders",
                       {},
                       4096,
                       false,
                       "",
                       3,
                       "the file is cut short: its section headers lie beyond its end"},
        UnusablePlugin{"CutWithinASegment", {}, 4096, true, "", 3, "the file is cut short: segment "},
        UnusablePlugin{"NoElfFile", {}, 0, false, "text", 3, "libBad.so: it is not an ELF file"},
        UnusablePlugin{"APipe", {}, 0, false, "pipe", 3, "libBad.so: it is not a regular file"},
        UnusablePlugin{"ADirectory", {}, 0, false, "directory", 3, "libBad.so: it is not a regular file"},
        UnusablePlugin{"AFactoryThatIsAVariable",
                       {"--plugin", "BadFactory"},
                       0,
                       false,
                       "",
                       3,
                       "libBadFactory.so: its GetBatchFrame is no function (a variable, say), so it cannot make the "
                       "panel"}),
    [](const auto& info) { return std::string(info.param.name); });

// VELFoundation is a library that is there but lacks the factory, so the refusal names both the
// file and the symbol it was searched for.
TEST_F(FailingRun, APluginWithoutTheFactoryGivesStatus3) {
  const Outcome run = RunScript("show\n", {"--plugin", "VELFoundation"});
  EXPECT_EQ(run.status, 3);
  EXPECT_NE(run.err.find("libVELFoundation.so: it exports no GetBatchFrame"), std::string::npos) << run.err;
}

TEST_F(FailingRun, AMissingOrUnreadableScriptGivesStatus2) {
  Outcome run = Velbatch({"no-such.job"}, root);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            "velbatch: cannot read the job script no-such.job: No such file or directory; check the name "
            "and that you may read it\n");
  // `out` exists, so advice to check the name would mislead; the message says that it is a
  // directory instead.
  run = Velbatch({"out"}, root);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "velbatch: cannot read the job script out: it is a directory; name a script file\n");
}

// A standard input that cannot be read is no empty job.
TEST_F(FailingRun, AStandardInputThatCannotBeReadGivesStatus2) {
  // `<&-` starts velbatch with standard input closed, and `<out` puts a directory in its place,
  // which opens but cannot be read. If either failure passed for the end of the input, it would
  // look like an empty script, which gives status 0.
  for (const auto& [input, reason] : {std::pair{"<&-", "Bad file descriptor"}, std::pair{"<out", "Is a directory"}}) {
    const Outcome run = Velbatch({"-"}, root, "", VELBATCH_FILE, Shell{"", "", input});
    EXPECT_EQ(run.status, 2) << input;
    EXPECT_EQ(run.err, std::string("velbatch: cannot read the job script from standard input: ") + reason +
                           "; name a script file, or give velbatch a standard input it can read\n");
  }
}

TEST_F(FailingRun, AnEndlessScriptIsRefusedAtItsFirstFault) {
  // /dev/zero has neither an end nor a line break, so reading it whole, or even its first line
  // whole, would go on until the memory ran out. The NUL has to be found while the bytes come in.
  const Outcome run = Velbatch({"/dev/zero"}, root);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "/dev/zero:1: the line holds a NUL byte; a job script is plain UTF-8 text\n");
}

// A script without a command still takes velbatch through its whole start. MemoryLimit builds on
// the status 0 given here: it runs an empty job to find the least memory that a start needs.
TEST_F(FailingRun, AnEmptyScriptIsAJobThatDoesNothing) {
  Touch(root / "empty.job");
  const Outcome run = Velbatch({"empty.job"}, root);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
}

// The bytes EF BB BF are the byte order mark in UTF-8. Left in place they would count as part of
// the first word, and `press` would be an unknown command.
TEST_F(FailingRun, AByteOrderMarkStartsAScript) {
  const Outcome run = RunScript("\xEF\xBB\xBFpress _BtnRemoveFile\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "press _BtnRemoveFile: the button is disabled, nothing happened\n");
}

TEST_F(FailingRun, NoScriptAndNoTerminalGivesStatus2) {
  const Outcome run = Velbatch({}, root);
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("no job script given, and standard input is no terminal"), std::string::npos) << run.err;
}

TEST_F(FailingRun, ResourcesWithoutTheCatalogLeaveThePanelEmptyAndSayWhy) {
  fs::create_directories(root / "resources" / "en");
  const Outcome run = RunScript("show\npress _BtnAddFile\n", {"--resources", (root / "resources").string()});
  EXPECT_EQ(run.status, 2);
  const std::string catalog = (root / "resources" / "en" / "VELDataExchangeBox.catalog").string();
  EXPECT_NE(run.err.find("velbatch: the panel's message catalog was refused, so the panel stays empty: " + catalog +
                         ": does not exist; check --resources and --language\n"),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("job:2: no widget named '_BtnAddFile'"), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "\n") << "the empty panel draws as nothing";

  // The first line is a good entry and the second has no equals sign. One bad line refuses the
  // whole catalog, so the panel stays empty despite the good entry, and the message gives the
  // number 2.
  WriteFile(root / "resources" / "en" / "VELDataExchangeBox.catalog", "Good.Key = text\nno equals sign here\n");
  const Outcome malformed = RunScript("show\n", {"--resources", (root / "resources").string()});
  EXPECT_EQ(malformed.status, 0);
  EXPECT_NE(malformed.err.find("so the panel stays empty: " + catalog + ":2: "), std::string::npos) << malformed.err;
}

// A resource directory that cannot be looked into gives one refusal, the catalog's, with
// the system's reason: the other classes' files are looked for only where they exist.
TEST_F(FailingRun, ResourcesThatCannotBeLookedIntoAreRefusedOnceWithTheReason) {
  // The link points to itself, so a look at anything beneath it fails however often it is
  // followed.
  fs::create_directory_symlink("loop", root / "loop");
  const Outcome run = RunScript("show\n", {"--resources", "loop"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err,
            "velbatch: the panel's message catalog was refused, so the panel stays empty: "
            "loop/en/VELDataExchangeBox.catalog: cannot be looked at: Too many levels of symbolic links; "
            "check --resources and --language\n");
}

// Out of file descriptors at each step of the start in turn: whatever cannot be opened is
// named with the system's reason, and the run ends as it may, never by a crash.
TEST_F(FailingRun, AFileThatCannotBeOpenedIsRefusedWithTheSystemsReason) {
  if (kSanitized) GTEST_SKIP() << "the sanitizers' checks fail on their own without descriptors to spare";
  // Whether some limit in the loop hit the panel's resource files. Without this the loop could
  // pass although the descriptors ran out only at other steps, or not at all.
  bool resourceRefused = false;
  // The limit set past the shell's redirections, which need descriptors of their own; the
  // descriptors velbatch is handed count against it.
  for (int files = 4; files <= 24; ++files) {
    // The limit is one above the highest descriptor number allowed: 4 leaves 0 to 3, the three
    // standard streams and a single file. prlimit sets it and then runs velbatch in its own place,
    // so it holds from the program's first step.
    const Outcome run =
        RunScript("show\n", {"--trace", "t.jsonl"}, {"prlimit --nofile=" + std::to_string(files) + " --", ""});
    EXPECT_GE(run.status, 0) << files << " files: " << run.err;
    // Goes through every mention of a failed opening, since one run can refuse several files;
    // searching on from `at + 1` moves past the one just checked.
    for (auto at = run.err.find("cannot be opened"); at != std::string::npos;
         at = run.err.find("cannot be opened", at + 1))
      EXPECT_TRUE(run.err.substr(at).starts_with("cannot be opened: Too many open files"))
          << files << " files: " << run.err;
    resourceRefused = resourceRefused || run.err.find("the panel's message catalog was refused") != std::string::npos;
  }
  EXPECT_TRUE(resourceRefused) << "no limit reached the panel's resource files";
}

class MemoryLimit : public JobFolder {
protected:
  // velbatch under a limit of its address space, in KiB.
  Outcome Under(std::size_t kib, const std::vector<std::string>& options) {
    // `ulimit -v` bounds address space, so an allocation beyond it fails inside the program, where
    // it can be reported. The shell sets the limit on itself and the program it starts inherits
    // it.
    return Velbatch(options, root, "", VELBATCH_FILE, {"ulimit -v " + std::to_string(kib) + ";", ""});
  }
  // The least limit, to a MiB, under which velbatch starts and runs an empty job.
  std::size_t StartingLimit() {
    Touch(root / "empty.job");
    std::size_t low = 1 << 10, high = 1 << 20;  // 1 MiB does not start it, 1 GiB does
    // Halves the range until it is 1024 KiB wide. velbatch fails under `low` and starts under
    // `high`, and each round moves the end that the middle agrees with. From 1024 and 1048576 the
    // first middle is 524800, and ten runs are enough.
    while (high - low > 1 << 10) {
      const std::size_t middle = (low + high) / 2;
      (Under(middle, {"empty.job"}).status == 0 ? high : low) = middle;
    }
    // `high` is the end that works; `low` lies up to 1 MiB beneath it and does not start velbatch.
    return high;
  }
};

// A job of many rows under a limit just above what starting takes, at a few limits, so
// that the memory runs out at different steps: each run stops with status 1, naming the
// step, and keeps the old files whole.
TEST_F(MemoryLimit, StopsTheRunSayingWhatItWasDoing) {
  if (kSanitized) GTEST_SKIP() << "the sanitizers reserve more address space than any limit leaves";
  std::string script = "press _BtnBrowseTargetDir\nchoose out\nok\npress _BtnAddFile\nchoose";
  // A single `choose` line takes all 50,000 paths, so the script's text and the list of files grow
  // large, while the limit is measured with a job that has neither.
  for (int row = 0; row < 50'000; ++row) script += " in/part" + std::to_string(row) + ".VELPart";
  WriteFile(root / "big.job", script + "\nok\nexport\n");
  const std::size_t start = StartingLimit();
  // Added to the starting limit in KiB: 8 << 10 is 8192 KiB, or 8 MiB, then come 24 and 48 MiB.
  // Measuring the start first keeps these margins meaningful where the libraries take more or less
  // address space.
  for (const std::size_t more : {8 << 10, 24 << 10, 48 << 10}) {
    WriteFile(root / "t.jsonl", kOldTrace);
    WriteFile(root / "p.json", kOldParameters);
    const Outcome run = Under(start + more, {"--trace", "t.jsonl", "--output", "p.json", "big.job"});
    EXPECT_EQ(run.status, 1) << start + more << " KiB: " << run.err;
    // What follows "while " depends on the step at which the memory runs out, so only the start of
    // the message is compared.
    EXPECT_TRUE(run.err.starts_with("velbatch: the memory ran out while ")) << run.err;
    EXPECT_EQ(ReadFile(root / "t.jsonl"), kOldTrace);
    EXPECT_EQ(ReadFile(root / "p.json"), kOldParameters);
    for (const auto& entry : fs::directory_iterator(root))
      EXPECT_NE(entry.path().extension(), ".tmp") << "a temporary file was left: " << entry.path();
  }
}

struct RefusedResource {
  const char* name;
  const char* file;  // in the English folder of a copy of the built resources
  // What stands in the file's place once it is removed; Missing puts nothing there.
  enum { Missing, Directory, Pipe } becomes;
  const char* says;
  friend void PrintTo(const RefusedResource& param, std::ostream* os) { *os << param.name; }
};

class RefusedResources : public FailingRun, public ::testing::WithParamInterface<RefusedResource> {};

TEST_P(RefusedResources, AreNamedWithTheirReason) {
  const fs::path resources = root / "resources", file = resources / "en" / GetParam().file;
  // The file is removed from a copy, since the built resources lie beside the program and must
  // stay whole for other runs.
  fs::copy(fs::path(VELBATCH_FILE).parent_path() / "resources", resources, fs::copy_options::recursive);
  fs::remove(file);
  if (GetParam().becomes == RefusedResource::Directory) fs::create_directory(file);
  if (GetParam().becomes == RefusedResource::Pipe) {
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  }
  const Outcome run = RunScript("show\n", {"--resources", resources.string()});
  // A refused resource is reported but does not fail the run: `show` can still be carried out,
  // with an empty panel or with one that lacks its titles.
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find(std::string(GetParam().says) + file.string() + ": "), std::string::npos) << run.err;
}

// The two files differ in what is lost with them: without the catalog the panel has no widgets,
// while without the title file the widgets are there and only their titles are not.
constexpr const char* kEmptyPanel = "velbatch: the panel's message catalog was refused, so the panel stays empty: ";
constexpr const char* kUntitled = "velbatch: a resource file was refused, so widgets go without their titles: ";
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedResources,
    ::testing::Values(
        RefusedResource{"CatalogIsADirectory", "VELDataExchangeBox.catalog", RefusedResource::Directory, kEmptyPanel},
        RefusedResource{"CatalogIsAPipe", "VELDataExchangeBox.catalog", RefusedResource::Pipe, kEmptyPanel},
        RefusedResource{"TitleFileMissing", "VELDataExchangeBox.resources", RefusedResource::Missing, kUntitled},
        RefusedResource{"TitleFileIsAPipe", "VELDataExchangeBox.resources", RefusedResource::Pipe, kUntitled}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FailingRun, ATraceThatCannotBeWrittenGivesStatus1) {
  // This script would export well, so a parameters file would exist if it had run. The trace's
  // temporary file has to be created before the first line, or a job could do its work and only
  // then turn out to have no trace.
  const Outcome run = RunScript(std::string(kOneRow) + "export\n", {"--trace", "missing/trace.jsonl"});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(
      run.err.starts_with("velbatch: cannot write the trace missing/trace.jsonl: cannot create a temporary "
                          "file in missing: No such file or directory"))
      << run.err;
  EXPECT_FALSE(fs::exists(root / "batch-parameters.json")) << "nothing ran";
}

// A script is named here as well as --record, so there is no interactive session to keep, and the
// option is refused as bad input.
TEST_F(FailingRun, RecordingIsForInteractiveSessionsOnly) {
  const Outcome run = RunScript("show\n", {"--record", "again.job"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("--record keeps an interactive session"), std::string::npos) << run.err;
}

// The language names a folder beneath the resources, such as `en`, so a value with a separator or
// ".." in it could lead out of that directory.
TEST_F(FailingRun, ALanguageThatIsNoNameIsRefused) {
  const Outcome run = RunScript("show\n", {"--language", "../en"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("--language ../en is no language name"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace velbatch::test
