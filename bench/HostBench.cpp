// velbatch end to end: a generated job script that adds N real files and exports, run as
// the user runs it, beside the two yardsticks of a whole job: the physical-limit program
// (LimitProgram.cpp), which only writes the same bytes as durably, and the Python script
// a careful user might write instead (write-parameters.py). All three run on the same
// files, their outputs compared byte for byte; and velbatch's peak memory on a large job.
// SPDX-License-Identifier: Apache-2.0
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchSupport.h"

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
  argv.reserve(words.size() + 1);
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
    for (const std::string& file : files) script.append(" ").append(file);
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

// The job of that many files, made once in the process and removed at its end: making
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

// The Python script on the same files, with Debian's interpreter.
std::vector<std::string> ScriptWords(const RealJob& job, const std::string& output) {
  std::vector<std::string> words = {QUONDIX_PYTHON3, QUONDIX_SCRIPT, job.Target(), kFormatExtension, output};
  words.insert(words.end(), job.Inputs().begin(), job.Inputs().end());
  return words;
}

// True when both files hold the same bytes; read a piece at a time, as a file of a large
// job is larger than the benchmark should hold twice.
bool SameBytes(const std::string& one, const std::string& other) {
  std::ifstream left(one, std::ios::binary), right(other, std::ios::binary);
  std::vector<char> a(1 << 20), b(1 << 20);
  while (left && right) {
    left.read(a.data(), static_cast<std::streamsize>(a.size()));
    right.read(b.data(), static_cast<std::streamsize>(b.size()));
    if (left.gcount() != right.gcount() || !std::equal(a.begin(), a.begin() + left.gcount(), b.begin())) return false;
  }
  return left.eof() && right.eof();
}

// Flushes what the job's file system still has to write (the Python script's file, which
// it does not flush itself), so that no program's run pays for the disk's writing of
// another's file.
void Settle(const RealJob& job) {
  const int root = open(job.Output("").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  Require(root >= 0 && syncfs(root) == 0 && close(root) == 0, "cannot flush the job's file system");
}

// One program of a turn: its words, the file it writes, and its fastest time so far.
struct Contender {
  const char* name;
  std::vector<std::string> words;
  std::string output;
  double fastest = 1e300;
};

// velbatch, the limit program and the script in turn, each timed, so that all three meet
// the machine's load of the same moments, and each after the file system has settled; the
// time of the case is velbatch's, and the yardsticks' fastest are its counters. Their
// files are compared with velbatch's after the first turn.
void HostEndToEnd(benchmark::State& state) {
  if (!*QUONDIX_PYTHON3)
    return state.SkipWithError(
        "Debian's python3 is missing: run scripts/install-dependencies python3, then build again");
  const RealJob& job = RealJobOf(state.range(0));
  const std::string ours = job.Output("velbatch.json");
  std::vector<Contender> yardsticks = {
      {"the limit program", {QUONDIX_LIMIT, job.Script(), job.Output("limit.json")}, job.Output("limit.json")},
      {"the Python script", ScriptWords(job, job.Output("script.json")), job.Output("script.json")}};
  bool compared = false;
  for (auto _ : state) {
    int status = 0;
    Settle(job);
    state.SetIterationTime(Seconds([&] { status = Run(VelbatchWords(job, ours)); }));
    if (status != 0) return state.SkipWithError("velbatch failed on the generated job; run it by hand on bench's job");
    for (Contender& yardstick : yardsticks) {
      Settle(job);
      yardstick.fastest = std::min(yardstick.fastest, Seconds([&] { status = Run(yardstick.words); }));
      if (status != 0)
        return state.SkipWithError((std::string(yardstick.name) + " failed; run it by hand on the job").c_str());
    }
    if (std::exchange(compared, true)) continue;
    for (const Contender& yardstick : yardsticks)
      if (!SameBytes(ours, yardstick.output))
        return state.SkipWithError((std::string(yardstick.name) + " wrote another file than velbatch").c_str());
  }
  state.counters["limit_ms"] = yardsticks[0].fastest * 1e3;
  state.counters["script_ms"] = yardsticks[1].fastest * 1e3;
}

// A whole job at each size, the largest only once a repetition: it takes seconds.
[[maybe_unused]] const bool registered = [] {
  for (const auto& [rows, calls] : kHostJobSizes)
    RegisterTimed("HostEndToEnd", HostEndToEnd, rows, calls, rows == kLargeJobRows ? 3 : 5);
  return true;
}();

// velbatch's peak resident memory on a large job, against the parameters file it writes.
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
  state.counters["peak_MiB"] = peakKiB / 1024.0;
  state.counters["file_MiB"] = static_cast<double>(std::filesystem::file_size(output)) / kMiB;
}

BENCHMARK(HostMemory)->Arg(kGoalRows)->Arg(kLargeJobRows)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quondix::bench
