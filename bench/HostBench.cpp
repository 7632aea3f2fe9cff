// velbatch end to end: a generated job script that adds N files and exports, run as the
// user runs it, against writing the same parameters file straight from the same paths.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "BenchSupport.h"

extern char** environ;

namespace quondix::bench {
namespace {

// The job: target, format, one file box with every file, export.
std::string JobScript(const JobDirectories& job, const std::vector<std::string>& files) {
  std::string script = std::string("press ") + test::kBrowseButton + "\nchoose " + job.Target() + "\nok\nformat " +
                       kFormatLabel + "\npress " + test::kAddButton + "\nchoose";
  for (const std::string& file : files) script += " " + file;
  return script + "\nok\nexport\n";
}

void WriteFile(const std::string& path, const std::string& content) {
  std::ofstream file(path, std::ios::binary);
  file << content;
  if (!file.flush()) throw std::runtime_error("benchmark setup failed: cannot write " + path);
}

// How a run of velbatch ended: its exit status and its peak resident memory.
struct Ended {
  int status;
  double peakBytes;
};

// Runs velbatch on the script, its own output silenced.
Ended RunVelbatch(const std::string& script, const std::string& output) {
  std::vector<std::string> words = {QUONDIX_VELBATCH, "--output", output, script};
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error(std::string("cannot start ") + QUONDIX_VELBATCH);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  // Linux gives the peak resident set in KiB.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, static_cast<double>(usage.ru_maxrss) * 1024.0};
}

void HostEndToEnd(benchmark::State& state) {
  const JobDirectories job;
  const std::string script = job.Root() + "/large.job", output = job.Root() + "/batch-parameters.json";
  WriteFile(script, JobScript(job, job.Files(static_cast<int>(state.range(0)))));
  for (auto _ : state) {
    int status = 0;
    state.SetIterationTime(Seconds([&] { status = RunVelbatch(script, output).status; }));
    if (status != 0) state.SkipWithError("velbatch failed on the generated job; run it by hand on bench's script");
  }
}

// velbatch's peak resident memory on the job, against the parameters file it writes:
// the goal is 3 times the file's size plus 64 MiB.
void HostMemory(benchmark::State& state) {
  constexpr double kMiB = 1024.0 * 1024.0;
  const JobDirectories job;
  const std::string script = job.Root() + "/large.job", output = job.Root() + "/batch-parameters.json";
  WriteFile(script, JobScript(job, job.Files(static_cast<int>(state.range(0)))));
  Ended ended{};
  for (auto _ : state) ended = RunVelbatch(script, output);
  if (ended.status != 0) return state.SkipWithError("velbatch failed on the generated job; run it by hand");
  const double file = static_cast<double>(std::filesystem::file_size(output));
  const double budget = 3.0 * file + 64 * kMiB;
  state.counters["peak_MiB"] = ended.peakBytes / kMiB;
  state.counters["file_MiB"] = file / kMiB;
  state.counters["budget_MiB"] = budget / kMiB;
  state.counters["peak_per_budget"] = ended.peakBytes / budget;
}

BENCHMARK(HostMemory)->Arg(100'000)->Iterations(1)->Unit(benchmark::kMillisecond);

// The parameters file of those files, in velbatch's format, written whole.
void WriteParameters(const std::vector<FileParts>& files, const std::string& target, const std::string& path) {
  nlohmann::ordered_json input = nlohmann::ordered_json::array(), output = nlohmann::ordered_json::array();
  for (std::size_t n = 0; n < files.size(); ++n) {
    input.push_back({{"type", "file"}, {"name", "FileToProcess"}, {"path", files[n].directory + "/" + files[n].name},
                     {"comment", ""}, {"kind", 1}});
    output.push_back({{"type", "folder"}, {"name", "OutputFolder"}, {"path", target}, {"shownPath", target},
                      {"kind", 1}, {"filter", "*"}});
    output.push_back({{"type", "arg"}, {"name", "OutputExtension" + std::to_string(n + 1)}, {"value", "stp"}});
  }
  const nlohmann::ordered_json document = {
      {"format", "velbatch-parameters"}, {"version", 1}, {"input", std::move(input)}, {"output", std::move(output)}};
  const std::string temporary = path + ".tmp";
  WriteFile(temporary, document.dump(2) + "\n");
  std::filesystem::rename(temporary, path);
}

void HostEndToEndFloor(benchmark::State& state) {
  const JobDirectories job;
  const std::vector<FileParts> files = SplitAll(job.Files(static_cast<int>(state.range(0))));
  const std::string output = job.Root() + "/batch-parameters.json";
  for (auto _ : state) state.SetIterationTime(Seconds([&] { WriteParameters(files, job.Target(), output); }));
}

[[maybe_unused]] const bool registered =
    RegisterScaled("HostEndToEnd", HostEndToEnd) && RegisterScaled("HostEndToEndFloor", HostEndToEndFloor);

}  // namespace
}  // namespace quondix::bench
