// velbatch end to end: a generated job script that adds N real files and exports, run as
// the user runs it, side by side with the Python script a user might write instead (both
// on the same files, their outputs compared byte for byte), and against the least work
// that gives the same parameters file.
// SPDX-License-Identifier: Apache-2.0
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchSupport.h"

extern char** environ;

namespace quondix::bench {
namespace {

constexpr double kMiB = 1024.0 * 1024.0;

void WriteFile(const std::string& path, const std::string& content) {
  std::ofstream file(path, std::ios::binary);
  file << content;
  Require(static_cast<bool>(file.flush()), "cannot write " + path);
}

// Runs the program with those words, its standard output silenced, and waits for it;
// its exit status, or -1 when it did not exit.
int Run(std::vector<std::string> words) {
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  Require(spawned == 0, "cannot start " + words.front());
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A path's directory and file name, as views of it.
std::pair<std::string_view, std::string_view> DirectoryAndName(std::string_view path) {
  const auto separator = path.find_last_of('/');
  return {path.substr(0, separator), path.substr(separator + 1)};
}

// A job of N real (empty) files in the job directories, and the script that runs it:
// target, format, one file box with every file, export. The files are listed in the
// order that the Python script, given the input directories sorted, finds them in: by
// directory, then by name.
class RealJob {
public:
  explicit RealJob(int count) : _script(_directories.Root() + "/large.job"), _inputs(_directories.Inputs()) {
    std::sort(_inputs.begin(), _inputs.end());
    std::vector<std::string> files = _directories.Files(count);
    for (const std::string& file : files) Require(close(creat(file.c_str(), 0644)) == 0, "cannot make " + file);
    std::sort(files.begin(), files.end(), [](const std::string& left, const std::string& right) {
      return DirectoryAndName(left) < DirectoryAndName(right);
    });
    std::string script = "press " + std::string(test::kBrowseButton) + "\nchoose " + Target() + "\nok\nformat " +
                         kFormatLabel + "\npress " + test::kAddButton + "\nchoose";
    for (const std::string& file : files) script += " " + file;
    WriteFile(_script, script + "\nok\nexport\n");
  }

  const std::string& Target() const { return _directories.Target(); }
  const std::string& Script() const { return _script; }
  // The input directories, sorted.
  const std::vector<std::string>& Inputs() const { return _inputs; }
  // A file of the job's root for a run's output.
  std::string Output(const char* name) const { return _directories.Root() + "/" + name; }

private:
  JobDirectories _directories;
  std::string _script;
  std::vector<std::string> _inputs;
};

// The job of that many files, made once in the run and removed at its end: making
// 100,000 files takes longer than running the job.
const RealJob& RealJobOf(long rows) {
  static std::map<long, std::unique_ptr<RealJob>> jobs;
  std::unique_ptr<RealJob>& job = jobs[rows];
  if (!job) job = std::make_unique<RealJob>(static_cast<int>(rows));
  return *job;
}

std::vector<std::string> VelbatchWords(const RealJob& job, const std::string& output) {
  return {QUONDIX_VELBATCH, "--output", output, job.Script()};
}
int RunVelbatch(const RealJob& job, const std::string& output) { return Run(VelbatchWords(job, output)); }

// The Python script on the same files, with Debian's interpreter.
int RunScript(const RealJob& job, const std::string& output) {
  std::vector<std::string> words = {QUONDIX_PYTHON3, QUONDIX_SCRIPT, job.Target(), kFormatExtension, output};
  words.insert(words.end(), job.Inputs().begin(), job.Inputs().end());
  return Run(words);
}

std::string Contents(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// velbatch and the script in turn, each timed; the time of the case is velbatch's, the
// script's fastest is its counter. Their files are compared after the first turn.
void HostEndToEnd(benchmark::State& state) {
  if (!*QUONDIX_PYTHON3)
    return state.SkipWithError(
        "Debian's python3 is missing: run scripts/install-dependencies python3, then build again");
  const RealJob& job = RealJobOf(state.range(0));
  const std::string ours = job.Output("velbatch.json"), theirs = job.Output("script.json");
  double scriptSeconds = 1e300;
  bool compared = false;
  for (auto _ : state) {
    int status = 0, scriptStatus = 0;
    state.SetIterationTime(Seconds([&] { status = RunVelbatch(job, ours); }));
    scriptSeconds = std::min(scriptSeconds, Seconds([&] { scriptStatus = RunScript(job, theirs); }));
    if (status != 0)
      return state.SkipWithError("velbatch failed on the generated job; run it by hand on bench's script");
    if (scriptStatus != 0) return state.SkipWithError("the Python script failed on the job's files; run it by hand");
    if (!std::exchange(compared, true) && Contents(ours) != Contents(theirs))
      return state.SkipWithError("velbatch and the Python script wrote different files");
  }
  state.counters["script_ms"] = scriptSeconds * 1e3;
}

// The least work that gives velbatch's file, done by a program of its own
// (HostFloor.cpp), run as velbatch is. Its file is checked against velbatch's after the
// first turn.
void HostEndToEndFloor(benchmark::State& state) {
  const RealJob& job = RealJobOf(state.range(0));
  const std::string ours = job.Output("velbatch-for-floor.json"), plain = job.Output("floor.json");
  if (RunVelbatch(job, ours) != 0) return state.SkipWithError("velbatch failed on the generated job");
  bool compared = false;
  for (auto _ : state) {
    int status = 0;
    state.SetIterationTime(Seconds([&] { status = Run({QUONDIX_HOST_FLOOR, job.Script(), plain}); }));
    if (status != 0) return state.SkipWithError("the floor's program failed; run it by hand on bench's job");
    if (!std::exchange(compared, true) && Contents(ours) != Contents(plain))
      return state.SkipWithError("the floor's file differs from velbatch's: it is no floor of it");
  }
}

[[maybe_unused]] const bool registered =
    RegisterScaled("HostEndToEnd", HostEndToEnd) && RegisterScaled("HostEndToEndFloor", HostEndToEndFloor);

// velbatch's peak resident memory on the largest job, against the parameters file it
// writes: the goal is 3 times the file's size plus 64 MiB.
void HostMemory(benchmark::State& state) {
  const RealJob& job = RealJobOf(state.range(0));
  const std::string output = job.Output("velbatch-for-memory.json"), report = job.Output("peak-KiB");
  std::vector<std::string> words = VelbatchWords(job, output);
  words.insert(words.begin(), {QUONDIX_PEAK_MEMORY, report});
  int status = 0;
  for (auto _ : state) status = Run(words);
  if (status != 0) return state.SkipWithError("velbatch failed on the generated job; run it by hand");
  double peakKiB = 0;
  std::ifstream(report) >> peakKiB;
  const double peak = peakKiB * 1024.0, file = static_cast<double>(std::filesystem::file_size(output));
  const double budget = 3.0 * file + 64 * kMiB;
  state.counters["peak_MiB"] = peak / kMiB;
  state.counters["file_MiB"] = file / kMiB;
  state.counters["budget_MiB"] = budget / kMiB;
  state.counters["peak_per_budget"] = peak / budget;
}

BENCHMARK(HostMemory)->Arg(kGoalRows)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quondix::bench
