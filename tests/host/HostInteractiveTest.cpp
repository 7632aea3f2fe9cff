// The interactive session driven through a pseudo-terminal, as a user at a terminal
// drives it: a message window closed with Enter, a wrong command, the record of the
// session, and the record's replay giving the same parameters file.
// SPDX-License-Identifier: Apache-2.0
#include <poll.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>

#include "VelbatchRun.h"

namespace velbatch::test {
namespace {

namespace fs = std::filesystem;

// How long a terminal test waits for velbatch before it takes velbatch for hung: far
// longer than a busy machine makes it wait, as the tests wait for what they need, never
// for a time.
constexpr auto kHung = std::chrono::minutes(2);

// velbatch on the far side of a pseudo-terminal.
class Terminal {
public:
  Terminal(const fs::path& directory, const std::vector<std::string>& arguments) {
    std::vector<std::string> words = {VELBATCH_FILE};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    _child = forkpty(&_master, nullptr, nullptr, nullptr);
    if (_child == 0) {
      if (chdir(directory.c_str()) == 0) execv(argv[0], argv.data());
      _exit(127);
    }
  }
  ~Terminal() {
    if (_master >= 0) close(_master);
  }

  bool Started() const { return _child > 0; }

  // Reads until the output since the last wait holds the text; false when velbatch ends
  // first, or hangs.
  bool WaitFor(const std::string& text) {
    if (!WaitUntil([&] { return _seen.find(text, _from) != std::string::npos; })) return false;
    _from = _seen.find(text, _from) + text.size();
    return true;
  }
  // Waits for the prompt, and for the line editor to take the terminal out of its line
  // mode, which it does just after the prompt: until then the terminal gathers what is
  // typed into a line of at most 4095 bytes, and drops the rest of a longer one.
  bool WaitForPrompt() {
    return WaitFor("velbatch> ") && WaitUntil([&] { return LineEditing(); });
  }
  // Types the line and Enter.
  ::testing::AssertionResult Type(const std::string& line) { return Press(line + "\n"); }
  // Types each line at a prompt of its own.
  ::testing::AssertionResult TypeAtPrompts(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
      if (!WaitForPrompt()) return ::testing::AssertionFailure() << "no prompt for " << line << " in:\n" << _seen;
      if (::testing::AssertionResult typed = Type(line); !typed) return typed;
    }
    return ::testing::AssertionSuccess();
  }
  // Types the keys, reading what velbatch echoes meanwhile: a long line would otherwise
  // fill the terminal's buffers both ways.
  ::testing::AssertionResult Press(const std::string& keys) {
    std::string_view typed = keys;
    const auto hung = std::chrono::steady_clock::now() + kHung;
    while (!typed.empty()) {
      pollfd ready{_master, POLLIN | POLLOUT, 0};
      if (std::chrono::steady_clock::now() > hung || poll(&ready, 1, 100) < 0)
        return ::testing::AssertionFailure() << "velbatch took no more input, typing " << keys;
      if (ready.revents & POLLIN) ReadSome();
      if (!(ready.revents & POLLOUT)) continue;
      const ssize_t written = write(_master, typed.data(), std::min<std::size_t>(typed.size(), 1024));
      if (written <= 0) return ::testing::AssertionFailure() << "the terminal took nothing of " << keys;
      typed.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::testing::AssertionSuccess();
  }
  void Signal(int signal) { kill(_child, signal); }
  // Closes the terminal, as closing its window does, and gives the exit status once
  // velbatch has ended; -1 when a signal ended it.
  int HangUp() {
    close(_master);
    _master = -1;
    int status = 0;
    waitpid(_child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // The exit status, once all that velbatch wrote is read; -1 when a signal ended it.
  int Wait() {
    WaitUntil([] { return false; });
    int status = 0;
    waitpid(_child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  const std::string& Seen() const { return _seen; }
  // Reads what velbatch writes until `ready` holds, looking again whenever it writes and
  // every few milliseconds (the terminal's mode changes without a word); false when
  // velbatch has ended, or hangs.
  template <class Ready>
  bool WaitUntil(Ready ready) {
    const auto hung = std::chrono::steady_clock::now() + kHung;
    while (!ready()) {
      pollfd readable{_master, POLLIN, 0};
      const int polled = poll(&readable, 1, 10);
      if (polled < 0 || std::chrono::steady_clock::now() > hung || (polled > 0 && !ReadSome())) return false;
    }
    return true;
  }

private:
  // True while the line editor reads: the terminal has left its line mode (the master
  // side of a pseudo-terminal reads the terminal's settings).
  bool LineEditing() const {
    termios mode{};
    return tcgetattr(_master, &mode) == 0 && (mode.c_lflag & ICANON) == 0;
  }
  bool ReadSome() {
    char buffer[4096];
    const ssize_t got = read(_master, buffer, sizeof buffer);
    if (got <= 0) return false;
    _seen.append(buffer, static_cast<std::size_t>(got));
    return true;
  }

  int _master = -1;
  pid_t _child = -1;
  std::string _seen;
  std::size_t _from = 0;
};

TEST_F(HostTest, AnInteractiveSessionIsRecordedAndReplayed) {
  fs::create_directories(root / "session" / "out");
  Touch(root / "session" / "parts" / "a.VELPart");
  Touch(root / "session" / "parts" / "b c.VELPart");
  Terminal terminal(root / "session", {"--record", "job.rec", "--output", "typed.json"});
  ASSERT_TRUE(terminal.Started());
  // What the user waits to see, then types: nothing when empty, Enter alone for "\n".
  const std::string prompt = "velbatch> ";
  const std::vector<std::pair<std::string, std::string>> conversation = {
      {prompt, "press _BtnAddFile"},
      {prompt, "choose parts/a.VELPart"},
      {prompt, "ok"},  // no target yet
      {"message window notif2 \"No target directory\"", ""},
      {"(press Enter to close it)", "\n"},
      {prompt, "press _BtnBrowseTargetDir"},
      {prompt, "choose out"},
      {prompt, "ok"},
      {prompt, "format STEP"},
      {prompt, "click Add"},
      {"error: unknown command 'click'", ""},
      {prompt, "press _BtnAddFile"},
      {prompt, "choose parts/a.VELPart \"parts/b c.VELPart\""},
      {prompt, "ok"},
      {prompt, "export"},
      {"export: result 0 (0x00000000)", ""},
      {prompt, "quit"}};
  for (const auto& [shown, line] : conversation) {
    ASSERT_TRUE(shown == prompt ? terminal.WaitForPrompt() : terminal.WaitFor(shown))
        << "waiting for " << shown << " in:\n"
        << terminal.Seen();
    if (!line.empty()) {
      ASSERT_TRUE(terminal.Type(line == "\n" ? "" : line));
    }
  }
  ASSERT_EQ(terminal.Wait(), 0) << terminal.Seen();

  const std::string record = ReadFile(root / "session" / "job.rec");
  EXPECT_EQ(record.find("click"), std::string::npos) << "a command that did not run is not kept";
  EXPECT_NE(record.find("choose " + (root / "session" / "parts" / "a.VELPart").string() + " \"" +
                        (root / "session" / "parts" / "b c.VELPart").string() + "\"\n"),
            std::string::npos)
      << record;

  fs::create_directories(root / "replay");
  fs::copy_file(root / "session" / "job.rec", root / "replay" / "job.rec");
  const Outcome replay = Velbatch({"--output", "replayed.json", "job.rec"}, root / "replay");
  ASSERT_EQ(replay.status, 0) << replay.err;
  EXPECT_NE(replay.out.find("message window notif2"), std::string::npos) << "the replay meets the same message";
  EXPECT_EQ(Parameters(root / "replay" / "replayed.json"), Parameters(root / "session" / "typed.json"));
  EXPECT_EQ(InputPaths(Parameters(root / "replay" / "replayed.json")).size(), 2u);
}

// Far beyond the terminal's own line limit of 4095 bytes: every file is chosen, and the
// record holds the whole line.
TEST_F(HostTest, ALongLineIsReadWhole) {
  fs::create_directories(root / "out");
  std::string choose = "choose";
  for (int i = 0; i < 300; ++i) {
    const std::string name = "parts/part-with-a-long-name-" + std::to_string(i) + ".VELPart";
    Touch(root / name);
    choose += " " + name;
  }
  Terminal terminal(root, {"--record", "job.rec"});
  ASSERT_TRUE(terminal.Started());
  ASSERT_TRUE(terminal.TypeAtPrompts(
      {"press _BtnBrowseTargetDir", "choose out", "ok", "press _BtnAddFile", choose, "ok", "export"}));
  ASSERT_TRUE(terminal.WaitFor("export: result 0")) << terminal.Seen();
  ASSERT_TRUE(terminal.WaitForPrompt()) << terminal.Seen();
  ASSERT_TRUE(terminal.Type("quit"));
  ASSERT_EQ(terminal.Wait(), 0);
  EXPECT_EQ(InputPaths(Parameters(root / "batch-parameters.json")).size(), 300u);
  const std::string record = ReadFile(root / "job.rec");
  EXPECT_NE(record.find((root / "parts/part-with-a-long-name-299.VELPart").string() + "\nok\n"), std::string::npos);
}

TEST_F(HostTest, TheLineEditorCompletesCommandsButtonsAndPaths) {
  fs::create_directories(root / "output-folder");
  Terminal terminal(root, {"--record", "job.rec"});
  ASSERT_TRUE(terminal.Started());
  ASSERT_TRUE(terminal.TypeAtPrompts({"pre\t_BtnBr\t", "cho\toutput-f\t", "ok", "quit"}));
  ASSERT_EQ(terminal.Wait(), 0) << terminal.Seen();
  EXPECT_NE(ReadFile(root / "job.rec")
                .find("press _BtnBrowseTargetDir\nchoose " + (root / "output-folder").string() + "\nok\n"),
            std::string::npos)
      << ReadFile(root / "job.rec");
}

// What completion makes of names with a blank and a line break, and a name outside ASCII
// typed as it is, run as the line editor shows them: one row each, each the file named.
TEST_F(HostTest, CompletedAndTypedNamesRunAsTheLineShowsThem) {
  fs::create_directories(root / "out");
  const std::vector<std::string> files = {"My Part.VELPart", "new\nline.VELPart", "\xC3\xA9t\xC3\xA9.VELPart"};
  for (const std::string& file : files) Touch(root / file);
  Terminal terminal(root, {"--record", "job.rec"});
  ASSERT_TRUE(terminal.Started());
  ASSERT_TRUE(terminal.TypeAtPrompts({"press _BtnBrowseTargetDir", "choose out", "ok", "press _BtnAddFile",
                                      "choose My\t\"ne\t\xC3\xA9t\xC3\xA9.VELPart", "ok", "export", "quit"}));
  ASSERT_EQ(terminal.Wait(), 0) << terminal.Seen();
  std::vector<std::string> chosen;
  chosen.reserve(files.size());
  for (const std::string& file : files) chosen.push_back((root / file).string());
  EXPECT_EQ(InputPaths(Parameters(root / "batch-parameters.json")), chosen) << ReadFile(root / "job.rec");
}

// Ctrl-D closes a message window as Enter does, and the next window waits for its own
// Enter: the line typed at it closes it, and does not run.
TEST_F(HostTest, CtrlDClosesAMessageWindowAndTheNextOneWaits) {
  Touch(root / "a.VELPart");
  Terminal terminal(root, {});
  ASSERT_TRUE(terminal.Started());
  for (const char* closing : {"\x04", "show\n"}) {
    ASSERT_TRUE(terminal.TypeAtPrompts({"press _BtnAddFile", "choose a.VELPart", "ok"}));  // no target directory yet
    ASSERT_TRUE(terminal.WaitFor("(press Enter to close it)")) << terminal.Seen();
    ASSERT_TRUE(terminal.Press(closing));
  }
  ASSERT_TRUE(terminal.WaitForPrompt()) << terminal.Seen();
  ASSERT_TRUE(terminal.Type("quit"));
  ASSERT_EQ(terminal.Wait(), 0) << terminal.Seen();
  EXPECT_EQ(terminal.Seen().find("+- Data exchange"), std::string::npos) << "show ran:\n" << terminal.Seen();
}

// Paths made absolute from a directory whose name holds a line break and double quotes,
// of a file whose name holds a tab and a CR: the record writes them escaped, and its
// replay adds the same file.
TEST_F(HostTest, EveryFileNameIsRecordedAsItReplays) {
  const fs::path session = root / "new\nline \"quoted\"";
  fs::create_directories(session / "out");
  Touch(session / "a\tb\rc.VELPart");
  Terminal terminal(session, {"--record", (root / "job.rec").string(), "--output", (root / "typed.json").string()});
  ASSERT_TRUE(terminal.Started());
  ASSERT_TRUE(terminal.TypeAtPrompts({"press _BtnBrowseTargetDir", "choose out", "ok", "press _BtnAddFile",
                                      "choose $'a\\tb\\rc.VELPart'", "ok", "export", "quit"}));
  ASSERT_EQ(terminal.Wait(), 0) << terminal.Seen();
  const std::string record = ReadFile(root / "job.rec");
  EXPECT_NE(record.find("choose $'" + root.string() + "/new\\nline \"quoted\"/a\\tb\\rc.VELPart'\n"), std::string::npos)
      << record;

  const Outcome replay = Velbatch({"--output", "replayed.json", "job.rec"}, root);
  ASSERT_EQ(replay.status, 0) << replay.err;
  EXPECT_EQ(InputPaths(Parameters(root / "replayed.json")), InputPaths(Parameters(root / "typed.json")));
  EXPECT_EQ(InputPaths(Parameters(root / "replayed.json")).size(), 1u);
}

TEST_F(HostTest, ASnapshotNeverTakesTheRecordsPlace) {
  Terminal terminal(root, {"--record", "job.svg"});
  ASSERT_TRUE(terminal.Started());
  ASSERT_TRUE(terminal.TypeAtPrompts({"show", "snapshot job.svg", "quit"}));
  ASSERT_EQ(terminal.Wait(), 0) << terminal.Seen();
  EXPECT_NE(
      terminal.Seen().find("error: --record and the snapshot " + (root / "job.svg").string() + " name the same file"),
      std::string::npos)
      << terminal.Seen();
  EXPECT_EQ(ReadFile(root / "job.svg"), "# A job recorded by velbatch; replay it with: velbatch FILE\nshow\n");
}

TEST_F(HostTest, AnInterruptedSessionLeavesNoTemporaryFileAndTheOldTrace) {
  WriteFile(root / "trace.jsonl", kOldTrace);
  for (const int signal : {SIGINT, SIGTERM, SIGQUIT}) {
    Terminal terminal(root, {"--trace", "trace.jsonl", "--record", "job.rec"});
    ASSERT_TRUE(terminal.Started());
    ASSERT_TRUE(terminal.TypeAtPrompts({"press _BtnAddFile"}));
    ASSERT_TRUE(terminal.WaitForPrompt()) << terminal.Seen();
    terminal.Signal(signal);
    EXPECT_EQ(terminal.Wait(), -1) << "the signal ends the run";
    for (const auto& entry : fs::directory_iterator(root))
      EXPECT_NE(entry.path().extension(), ".tmp") << "a temporary file was left: " << entry.path();
    EXPECT_EQ(ReadFile(root / "trace.jsonl"), kOldTrace);
  }
}

// A terminal closed, or a hang-up sent: the session ends as quit ends it, and its trace
// holds every call made so far.
TEST_F(HostTest, AHungUpSessionWritesItsTrace) {
  for (const bool closed : {false, true}) {
    WriteFile(root / "trace.jsonl", kOldTrace);
    Terminal terminal(root, {"--trace", "trace.jsonl"});
    ASSERT_TRUE(terminal.Started());
    ASSERT_TRUE(terminal.TypeAtPrompts({"press _BtnAddFile", "cancel"}));
    ASSERT_TRUE(terminal.WaitForPrompt()) << terminal.Seen();
    if (closed) {
      EXPECT_NE(terminal.HangUp(), -1) << "the hang-up ends the session, not the program";
    } else {
      terminal.Signal(SIGHUP);
      EXPECT_EQ(terminal.Wait(), 0) << terminal.Seen();
    }
    EXPECT_NE(ReadFile(root / "trace.jsonl").find("\"VELIFmuDialogBox::Dismiss\""), std::string::npos)
        << (closed ? "closed: " : "signalled: ") << ReadFile(root / "trace.jsonl");
    for (const auto& entry : fs::directory_iterator(root))
      EXPECT_NE(entry.path().extension(), ".tmp") << "a temporary file was left: " << entry.path();
  }
}

// A run stopped by a signal while it waits to write (a named pipe without a reader) leaves
// no temporary file, its trace's included, and the old trace as it was.
TEST_F(HostTest, ARunEndedBySignalLeavesNoTemporaryFile) {
  fs::create_directories(root / "out");
  Touch(root / "a.VELPart");
  WriteFile(root / "job", std::string(kOneRow) + "export\n");
  ASSERT_EQ(mkfifo((root / "pipe").c_str(), 0600), 0);
  for (const int signal : {SIGHUP, SIGQUIT, SIGINT, SIGTERM}) {
    WriteFile(root / "trace.jsonl", kOldTrace);
    Terminal terminal(root, {"--trace", "trace.jsonl", "--output", "pipe", "job"});
    ASSERT_TRUE(terminal.Started());
    const auto temporary = [&] {
      for (const auto& entry : fs::directory_iterator(root))
        if (entry.path().extension() == ".tmp") return true;
      return false;
    };
    ASSERT_TRUE(terminal.WaitUntil(temporary)) << "the trace was never begun:\n" << terminal.Seen();
    terminal.Signal(signal);
    EXPECT_EQ(terminal.Wait(), -1) << "signal " << signal << " ends the run";
    EXPECT_FALSE(temporary()) << "signal " << signal;
    EXPECT_EQ(ReadFile(root / "trace.jsonl"), kOldTrace);
  }
}

// What the terminal sends is the line: bytes that are not UTF-8 refuse it, as they refuse a
// script's line, and a C1 control is a character of a name as any other, which the record
// writes as an escape and the replay reads back.
TEST_F(HostTest, ALineIsTakenAsTypedOrRefused) {
  fs::create_directories(root / "out");
  Touch(root / "caf.VELPart");
  const std::string c1 =
      "a\xC2\x8C"
      "b.VELPart";  // U+008C, which libedit would take for "clear the screen"
  Touch(root / c1);
  Terminal terminal(root, {"--record", "job.rec", "--output", "typed.json"});
  ASSERT_TRUE(terminal.Started());
  ASSERT_TRUE(terminal.TypeAtPrompts(
      {"press _BtnBrowseTargetDir", "choose out", "ok", "press _BtnAddFile", "choose caf\xE9.VELPart"}));
  ASSERT_TRUE(terminal.WaitFor("error: the line is not valid UTF-8 (choose caf\\xE9.VELPart)")) << terminal.Seen();
  ASSERT_TRUE(terminal.TypeAtPrompts({"choose " + c1, "ok", "export", "quit"}));
  ASSERT_EQ(terminal.Wait(), 0) << terminal.Seen();
  EXPECT_EQ(InputPaths(Parameters(root / "typed.json")), std::vector<std::string>{(root / c1).string()});
  const std::string record = ReadFile(root / "job.rec");
  EXPECT_NE(record.find("choose $'" + root.string() + "/a\\u008cb.VELPart'\n"), std::string::npos) << record;
  EXPECT_EQ(record.find("caf"), std::string::npos) << record;
  const Outcome replay = Velbatch({"--output", "replayed.json", "job.rec"}, root);
  ASSERT_EQ(replay.status, 0) << replay.err;
  EXPECT_EQ(Parameters(root / "replayed.json"), Parameters(root / "typed.json"));
}

// Only the commands that take paths complete them: a word after format, select or ok is
// no path, and a file named as it starts is not offered.
TEST_F(HostTest, CompletionOffersPathsOnlyWherePathsGo) {
  for (const char* file : {"STEP.VELPart", "0.VELPart", "x.VELPart"}) Touch(root / file);
  Terminal terminal(root, {});
  ASSERT_TRUE(terminal.Started());
  ASSERT_TRUE(terminal.TypeAtPrompts({"format ST\t", "select 0\t", "ok x\t", "quit"}));
  ASSERT_EQ(terminal.Wait(), 0) << terminal.Seen();
  for (const char* refusal :
       {"error: the format combo has no line ST;", "error: the file list has 0 rows", "error: usage: ok"})
    EXPECT_NE(terminal.Seen().find(refusal), std::string::npos) << refusal << " in:\n" << terminal.Seen();
  EXPECT_EQ(terminal.Seen().find(".VELPart"), std::string::npos) << terminal.Seen();
}

// The directory of --output swapped for a link to the job's own folder while the session
// runs: the export writes nothing, neither there nor into the directory checked, and the
// session stops with status 1.
TEST_F(HostTest, ADirectorySwappedDuringASessionIsNotWritten) {
  fs::create_directories(root / "o");
  fs::create_directories(root / "out");
  Touch(root / "a.VELPart");
  WriteFile(root / "s" / "job.txt", "show\n");
  Terminal terminal(root, {"--output", "o/job.txt"});
  ASSERT_TRUE(terminal.Started());
  const std::vector<std::string> oneRow = {"press _BtnBrowseTargetDir", "choose out",       "ok",
                                           "press _BtnAddFile",         "choose a.VELPart", "ok"};
  ASSERT_TRUE(terminal.TypeAtPrompts(oneRow));
  ASSERT_TRUE(terminal.WaitForPrompt()) << terminal.Seen();
  fs::rename(root / "o", root / "checked");
  fs::create_directory_symlink("s", root / "o");
  ASSERT_TRUE(terminal.Type("export"));
  if (terminal.WaitForPrompt()) {
    ADD_FAILURE() << "the session went on after the export:\n" << terminal.Seen();
    ASSERT_TRUE(terminal.Type("quit"));
  }
  EXPECT_EQ(terminal.Wait(), 1) << terminal.Seen();
  EXPECT_NE(terminal.Seen().find("is no longer the one velbatch checked when the run started"), std::string::npos)
      << terminal.Seen();
  EXPECT_EQ(ReadFile(root / "s" / "job.txt"), "show\n");
  EXPECT_TRUE(fs::is_empty(root / "checked"));
}

}  // namespace
}  // namespace velbatch::test
