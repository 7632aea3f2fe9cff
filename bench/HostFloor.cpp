// The least work that gives velbatch's parameters file for a job of the benchmarks, as a
// program of its own, so that it starts, links the stand-in and grows its heap as
// velbatch does: the job read whole and its files split at its blanks; the same bytes
// written plainly and as durably as velbatch writes them; and the calls that any panel
// makes for the files, each the least way (Floors.h): the files chosen in a file box,
// their rows added to a list from its selection, the list's rows put into batch
// parameters.
// It leaves out parsing the job's quotes (its paths need none) and the panel's own way to
// the same calls (as the add's and the export's floors do), and it ends without freeing
// what it made, which the system takes back: none of that changes the file.
// Usage: QuondixHostFloor JOB OUTPUT; exit 0 when the file is written, 1 otherwise.
// SPDX-License-Identifier: Apache-2.0
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "BenchJob.h"
#include "Floors.h"
#include "VELGetRealPath.h"
#include "velsim/sim/Observe.h"
#include "velsim/sim/Session.h"

namespace quondix::bench {
namespace {

// A benchmark job: "press", "choose TARGET", "ok", "format", "press", "choose FILES...",
// "ok", "export", a command a line.
struct Job {
  std::string target;
  std::vector<std::string> files;
};

// The words of a line, split at its blanks.
std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  for (std::size_t at = 0; at <= line.size();) {
    const std::size_t blank = std::min(line.find(' ', at), line.size());
    words.emplace_back(line.substr(at, blank - at));
    at = blank + 1;
  }
  return words;
}

// The job read whole: the words of its two "choose" lines.
Job ReadJob(const char* path) {
  std::ifstream file(path, std::ios::binary);
  const std::string script{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  const std::string_view command = "\nchoose ";
  const auto line = [&](std::size_t from) {
    const std::size_t start = script.find(command, from);
    Require(start != std::string::npos, std::string("no choose line in ") + path);
    const std::size_t words = start + command.size();
    return std::string_view(script).substr(words, script.find('\n', words) - words);
  };
  const std::string_view target = line(0);
  return {std::string(target), Words(line(static_cast<std::size_t>(target.data() - script.data())))};
}

// The parameters file written the plainest way, as velbatch writes every file: its bytes
// made in a buffer and written to a temporary file beside the target 64 KiB at a time,
// the file flushed to the disk and renamed over the target, the directory flushed.
class PlainFile {
public:
  explicit PlainFile(std::string target)
      : _target(std::move(target)),
        _temporary(_target + ".tmp"),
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
    const int directory = open(std::filesystem::absolute(_target).parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    Require(directory >= 0 && fsync(directory) == 0 && close(directory) == 0,
            "cannot flush the directory of " + _target);
  }

private:
  static constexpr std::size_t kPiece = 64 * 1024;
  void Flush() {
    Require(write(_file, _buffer.data(), _buffer.size()) == static_cast<ssize_t>(_buffer.size()),
            "cannot write " + _temporary);
    _buffer.clear();
  }
  std::string _target, _temporary, _buffer;
  int _file;
};

// The real form of a directory, as the foundation gives it.
std::string RealPathOf(std::string_view directory) {
  VELUnicodeString* real = nullptr;
  VELGetRealPath(VELUnicodeString(std::string(directory).c_str()), &real, 0);
  const std::unique_ptr<VELUnicodeString> owned(real);
  return owned ? owned->ConvertToChar() : std::string(directory);
}

// The same bytes as velbatch writes, written plainly; the job's paths need no escaping.
// Each distinct directory is resolved once.
void WritePlainly(const Job& job, const std::string& output) {
  std::map<std::string, std::string, std::less<>> real;
  const auto realOf = [&](std::string_view directory) -> const std::string& {
    auto found = real.find(directory);
    return found != real.end() ? found->second : real.emplace(directory, RealPathOf(directory)).first->second;
  };
  PlainFile file(output);
  file << "{\n  \"format\": \"velbatch-parameters\",\n  \"version\": 1,\n  \"input\": [";
  const char* separator = "\n";
  for (const std::string& path : job.files) {
    const std::size_t slash = path.rfind('/');
    file << separator << "    {\n      \"type\": \"file\",\n      \"name\": \"FileToProcess\",\n      \"path\": \""
         << realOf(std::string_view(path).substr(0, slash)) << std::string_view(path).substr(slash)
         << "\",\n      \"comment\": \"\",\n      \"kind\": 1\n    }";
    separator = ",\n";
  }
  file << "\n  ],\n  \"output\": [";
  separator = "\n";
  const std::string& target = realOf(job.target);
  for (std::size_t n = 1; n <= job.files.size(); ++n) {
    file
        << separator << "    {\n      \"type\": \"folder\",\n      \"name\": \"OutputFolder\",\n      \"path\": \""
        << target << "\",\n      \"shownPath\": \"" << target
        << "\",\n      \"kind\": 1,\n      \"filter\": \"*\"\n    },\n    {\n      \"type\": \"arg\",\n      \"name\": "
           "\"OutputExtension"
        << std::to_string(n) << "\",\n      \"value\": \"" << kFormatExtension << "\"\n    }";
    separator = ",\n";
  }
  file << "\n  ]\n}\n";
  file.Commit();
}

void WriteTheFile(const char* script, const std::string& output) {
  const velsim::Session session({QUONDIX_RESOURCE_DIR, "en"});
  velsim::TheJournal().SetEnabled(false);
  Job job = ReadJob(script);
  // The file first, from the job, so that the job's files then move into the box.
  WritePlainly(job, output);
  auto& list = *new VELDlgMultiList(nullptr, VELString("FloorList"), 0);
  MakeFourColumns(list);
  AddSelection(OpenOwnFileBox(std::move(job.files)), list, VELUnicodeString(job.target.c_str()),
               VELUnicodeString(kFormatLabel));
  auto& parameters = *new VELBatchParameters;
  Require(FillFromList(list, parameters) >= 0, "the floor's batch parameters took no entries");
  std::_Exit(0);  // nothing freed, no session ended: the system takes it all back
}

}  // namespace
}  // namespace quondix::bench

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: QuondixHostFloor JOB OUTPUT\n");
    return 1;
  }
  try {
    quondix::bench::WriteTheFile(argv[1], argv[2]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "QuondixHostFloor: %s\n", error.what());
  }
  return 1;
}
