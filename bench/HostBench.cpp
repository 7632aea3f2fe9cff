// velbatch end to end: a generated job script that adds N real files and exports, run as
// the user runs it, side by side with the Python script a user might write instead (both
// on the same files, their outputs compared byte for byte), and against the least work
// that gives the same parameters file.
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
#include "Floors.h"
#include "VELBatchParameters.h"
#include "VELDlgMultiList.h"
#include "VELGetRealPath.h"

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
    _parts = SplitAll(files);
  }

  const std::string& Target() const { return _directories.Target(); }
  const std::string& Script() const { return _script; }
  // The input directories, sorted.
  const std::vector<std::string>& Inputs() const { return _inputs; }
  const std::vector<FileParts>& Parts() const { return _parts; }
  // A file of the job's root for a run's output.
  std::string Output(const char* name) const { return _directories.Root() + "/" + name; }

private:
  JobDirectories _directories;
  std::string _script;
  std::vector<std::string> _inputs;
  std::vector<FileParts> _parts;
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
    return state.SkipWithError("Debian's python3 is missing: run scripts/install-dependencies python3, then build again");
  const RealJob& job = RealJobOf(state.range(0));
  const std::string ours = job.Output("velbatch.json"), theirs = job.Output("script.json");
  double scriptSeconds = 1e300;
  bool compared = false;
  for (auto _ : state) {
    int status = 0, scriptStatus = 0;
    state.SetIterationTime(Seconds([&] { status = RunVelbatch(job, ours); }));
    scriptSeconds = std::min(scriptSeconds, Seconds([&] { scriptStatus = RunScript(job, theirs); }));
    if (status != 0) return state.SkipWithError("velbatch failed on the generated job; run it by hand on bench's script");
    if (scriptStatus != 0) return state.SkipWithError("the Python script failed on the job's files; run it by hand");
    if (!std::exchange(compared, true) && Contents(ours) != Contents(theirs))
      return state.SkipWithError("velbatch and the Python script wrote different files");
  }
  state.counters["script_ms"] = scriptSeconds * 1e3;
}

// The parameters file written the plainest way, as velbatch writes every file: its bytes
// made in a buffer and written to a temporary file beside the target 64 KiB at a time,
// the file flushed to the disk and renamed over the target, the directory flushed.
class PlainFile {
public:
  explicit PlainFile(std::string target)
      : _target(std::move(target)), _temporary(_target + ".tmp"),
        _file(open(_temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644)) {
    Require(_file >= 0, "cannot make " + _temporary);
    _buffer.reserve(kPiece);
  }
  PlainFile& operator<<(std::string_view text) {
    if (_buffer.size() + text.size() > kPiece) Flush();
    _buffer.append(text);
    return *this;
  }
  void Commit() {
    Flush();
    Require(fsync(_file) == 0 && close(std::exchange(_file, -1)) == 0, "cannot write " + _temporary);
    Require(rename(_temporary.c_str(), _target.c_str()) == 0, "cannot rename " + _temporary);
    const int directory = open(std::filesystem::path(_target).parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    Require(directory >= 0 && fsync(directory) == 0 && close(directory) == 0, "cannot flush the directory of " + _target);
  }

private:
  static constexpr std::size_t kPiece = 64 * 1024;
  void Flush() {
    Require(write(_file, _buffer.data(), _buffer.size()) == static_cast<ssize_t>(_buffer.size()), "cannot write " + _temporary);
    _buffer.clear();
  }
  std::string _target, _temporary, _buffer;
  int _file;
};

// The real form of a directory, as the foundation gives it.
std::string RealPathOf(const std::string& directory) {
  VELUnicodeString* real = nullptr;
  VELGetRealPath(VELUnicodeString(directory.c_str()), &real, 0);
  const std::unique_ptr<VELUnicodeString> owned(real);
  return owned ? owned->ConvertToChar() : directory;
}

// The same bytes as velbatch writes, written plainly; the job's paths need no escaping.
// Each distinct directory is resolved once.
void WritePlainly(const RealJob& job, const std::string& output) {
  std::map<std::string, std::string, std::less<>> real;
  const auto realOf = [&](const std::string& directory) -> const std::string& {
    auto found = real.find(directory);
    return found != real.end() ? found->second : real.emplace(directory, RealPathOf(directory)).first->second;
  };
  PlainFile file(output);
  file << "{\n  \"format\": \"velbatch-parameters\",\n  \"version\": 1,\n  \"input\": [";
  const char* separator = "\n";
  for (const FileParts& part : job.Parts()) {
    file << separator << "    {\n      \"type\": \"file\",\n      \"name\": \"FileToProcess\",\n      \"path\": \""
         << realOf(part.directory) << "/" << part.name << "\",\n      \"comment\": \"\",\n      \"kind\": 1\n    }";
    separator = ",\n";
  }
  file << "\n  ],\n  \"output\": [";
  separator = "\n";
  const std::string& target = realOf(job.Target());
  for (std::size_t n = 1; n <= job.Parts().size(); ++n) {
    file << separator << "    {\n      \"type\": \"folder\",\n      \"name\": \"OutputFolder\",\n      \"path\": \""
         << target << "\",\n      \"shownPath\": \"" << target
         << "\",\n      \"kind\": 1,\n      \"filter\": \"*\"\n    },\n    {\n      \"type\": \"arg\",\n      \"name\": "
            "\"OutputExtension"
         << std::to_string(n) << "\",\n      \"value\": \"" << kFormatExtension << "\"\n    }";
    separator = ",\n";
  }
  file << "\n  ]\n}\n";
  file.Commit();
}

// The files the job chooses, from the job read whole: the words of its second "choose"
// line (the first chooses the target), split at its blanks, the job's paths needing no
// quotes.
std::vector<std::string> ChosenFiles(const RealJob& job) {
  const std::string script = Contents(job.Script());
  const std::string_view command = "\nchoose ";
  const std::size_t line = script.find(command, script.find(command) + 1) + command.size();
  const std::string_view files(script.data() + line, script.find('\n', line) - line);
  std::vector<std::string> words;
  for (std::size_t at = 0; at <= files.size();) {
    const std::size_t blank = std::min(files.find(' ', at), files.size());
    words.emplace_back(files.substr(at, blank - at));
    at = blank + 1;
  }
  return words;
}

// The panel's calls for the job, each the least way (Floors.h): its files chosen in a
// file box and added as rows to the list, and the list's rows put into the parameters.
void AddAndFill(const RealJob& job, VELDlgMultiList& list, VELBatchParameters& parameters) {
  AddSelection(OpenOwnFileBox(ChosenFiles(job)), list, VELUnicodeString(job.Target().c_str()),
               VELUnicodeString(kFormatLabel));
  Require(FillFromList(list, parameters) >= 0, "the floor's batch parameters took no entries");
}

// The least work that gives velbatch's file: a process started and ended (the smallest
// program there is); the job read whole and its files split at its blanks; the calls
// that any panel makes for them, each the least way: the files chosen in a file box,
// their rows added to a list from its selection, the list's rows put into batch
// parameters (the add's and the export's floors); and the same bytes written plainly and
// as durably. It leaves out parsing the job's quotes and the panel's own way to the same
// calls (as the add's and the export's floors do) and freeing what the calls made, and
// works on a heap that the benchmark has already grown where velbatch grows its own:
// none of that changes the file. Its file is checked against velbatch's after the first turn.
void HostEndToEndFloor(benchmark::State& state) {
  const RealJob& job = RealJobOf(state.range(0));
  const QuietSession session;
  const std::string ours = job.Output("velbatch-for-floor.json"), plain = job.Output("floor.json");
  if (RunVelbatch(job, ours) != 0) return state.SkipWithError("velbatch failed on the generated job");
  bool compared = false;
  for (auto _ : state) {
    int status = 0;
    // Made and dropped outside the timing: a program that ends need not free them.
    auto list = std::make_unique<VELDlgMultiList>(nullptr, VELString("FloorList"), 0);
    auto parameters = std::make_unique<VELBatchParameters>();
    MakeFourColumns(*list);
    state.SetIterationTime(Seconds([&] {
      status = Run({QUONDIX_EMPTY_PROGRAM});
      AddAndFill(job, *list, *parameters);
      WritePlainly(job, plain);
    }));
    if (status != 0) return state.SkipWithError("the empty program failed");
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
