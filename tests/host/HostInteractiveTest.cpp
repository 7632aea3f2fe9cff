// The interactive session driven through a pseudo-terminal, as a user at a terminal
// drives it: a message window closed with Enter, a wrong command, the record of the
// session, and the record's replay giving the same parameters file.
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

#include "VelbatchRun.h"

namespace velbatch::test {
namespace {

namespace fs = std::filesystem;

// velbatch on the far side of a pseudo-terminal.
class Terminal {
public:
  Terminal(const fs::path& directory, const std::vector<std::string>& arguments) {
    std::vector<std::string> words = {VELBATCH_FILE};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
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

  // Reads until the output since the last wait holds the text; false after ten seconds.
  bool WaitFor(const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (_seen.find(text, _from) == std::string::npos) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      pollfd ready{_master, POLLIN, 0};
      if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) return false;
      char buffer[4096];
      const ssize_t got = read(_master, buffer, sizeof buffer);
      if (got <= 0) return false;
      _seen.append(buffer, static_cast<std::size_t>(got));
    }
    _from = _seen.find(text, _from) + text.size();
    return true;
  }
  void Type(const std::string& line) {
    const std::string typed = line + "\n";
    ASSERT_EQ(write(_master, typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
  }
  void Signal(int signal) { kill(_child, signal); }
  // The exit status; -1 when a signal ended the program.
  int Wait() {
    int status = 0;
    waitpid(_child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  const std::string& Seen() const { return _seen; }

private:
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
      {prompt, "press _BtnAddFile"}, {prompt, "choose parts/a.VELPart"}, {prompt, "ok"},  // no target yet
      {"message window notif2 \"No target directory\"", ""}, {"(press Enter to close it)", "\n"},
      {prompt, "press _BtnBrowseTargetDir"}, {prompt, "choose out"}, {prompt, "ok"}, {prompt, "format STEP"},
      {prompt, "click Add"}, {"error: unknown command 'click'", ""},
      {prompt, "press _BtnAddFile"}, {prompt, "choose parts/a.VELPart \"parts/b c.VELPart\""}, {prompt, "ok"},
      {prompt, "export"}, {"export: result 0 (0x00000000)", ""}, {prompt, "quit"}};
  for (const auto& [shown, line] : conversation) {
    ASSERT_TRUE(terminal.WaitFor(shown)) << "waiting for " << shown << " in:\n" << terminal.Seen();
    if (line == "\n") terminal.Type("");
    else if (!line.empty()) terminal.Type(line);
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

TEST_F(HostTest, AnInterruptedSessionLeavesNoTemporaryFileAndTheOldTrace) {
  WriteFile(root / "trace.jsonl", "old\n");
  for (const int signal : {SIGINT, SIGTERM}) {
    Terminal terminal(root, {"--trace", "trace.jsonl", "--record", "job.rec"});
    ASSERT_TRUE(terminal.Started());
    ASSERT_TRUE(terminal.WaitFor("velbatch> "));
    terminal.Type("press _BtnAddFile");
    ASSERT_TRUE(terminal.WaitFor("velbatch> ")) << terminal.Seen();
    terminal.Signal(signal);
    EXPECT_EQ(terminal.Wait(), -1) << "the signal ends the run";
    for (const auto& entry : fs::directory_iterator(root))
      EXPECT_NE(entry.path().extension(), ".tmp") << "a temporary file was left: " << entry.path();
    EXPECT_EQ(ReadFile(root / "trace.jsonl"), "old\n");
  }
}

}  // namespace
}  // namespace velbatch::test
