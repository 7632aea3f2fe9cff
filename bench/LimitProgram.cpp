// The physical limit of velbatch's end-to-end job: a program that only writes the same
// parameters file from the job, the plainest fast way, with nothing of the stand-in.
// SPDX-License-Identifier: Apache-2.0
//
// It does what no way from the job to the file can leave out: it maps the job whole,
// splits its files at their blanks and each file at its last separator, resolves each
// distinct directory once (realpath), and writes the file's bytes as it makes them, as
// durably as velbatch writes every file and the same way: into a new file beside the
// target, a piece at a time, each handed to the disk as it is written, flushed to it,
// renamed over the target, the directory flushed after it.
// It leaves out everything a job script, a panel and its host are for: the script's
// quotes, escapes, comments and checks, the selection box, the rows and the batch
// parameters, the escapes of texts that need them (a path that would need one is
// refused), and freeing what it made.
// Usage: QuondixLimit JOB OUTPUT; exit 0 when the file is written, 1 otherwise.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>

#include "BenchJob.h"

namespace quondix::bench {
namespace {

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "QuondixLimit: %s: %s\n", what.c_str(), errno ? std::strerror(errno) : "malformed");
  std::exit(1);
}

// The whole job, mapped from the system's cache of it: no copy, and no fresh memory,
// whose every page costs a fault and its zeroing.
std::string_view MapWhole(const char* path) {
  const int file = open(path, O_RDONLY | O_CLOEXEC);
  struct stat status = {};
  if (file < 0 || fstat(file, &status) != 0) Fail(std::string("cannot read ") + path);
  const auto size = static_cast<std::size_t>(status.st_size);
  if (size == 0) return {};
  void* mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, file, 0);
  if (mapped == MAP_FAILED) Fail(std::string("cannot read ") + path);
  close(file);
  return {static_cast<const char*>(mapped), size};
}

// The words of the job's next "choose" line from `from`, which moves past it.
std::string_view ChooseLine(std::string_view job, std::size_t& from) {
  constexpr std::string_view kCommand = "\nchoose ";
  const std::size_t start = job.find(kCommand, from);
  if (start == std::string_view::npos) Fail("the job has no choose line");
  const std::size_t words = start + kCommand.size();
  from = std::min(job.find('\n', words), job.size());
  return job.substr(words, from - words);
}

// True when a JSON text holds the bytes as they stand: printable ASCII but for the
// quote and the backslash.
bool NeedsNoEscape(std::string_view text) {
  unsigned char escaped = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    escaped |= (byte < 0x20) | (byte >= 0x80) | (byte == '"') | (byte == '\\');
  }
  return escaped == 0;
}

// Each distinct directory's real form, resolved once; the last one asked is asked again
// for most files of a job, which lists them by directory.
class RealPaths {
public:
  const std::string& Of(std::string_view directory) {
    if (_last && directory == _lastDirectory) return *_last;
    auto found = _real.find(directory);
    if (found == _real.end()) found = _real.emplace(directory, Resolve(directory)).first;
    _lastDirectory = found->first;
    _last = &found->second;
    return *_last;
  }

private:
  static std::string Resolve(std::string_view directory) {
    char real[PATH_MAX];
    std::string text(directory);
    if (!realpath(text.c_str(), real)) return text;  // as the export keeps a directory it cannot resolve
    if (!NeedsNoEscape(real)) Fail("the real path of " + text + " needs escapes, which this program does not write");
    return real;
  }

  std::unordered_map<std::string_view, std::string> _real;
  std::string_view _lastDirectory;
  const std::string* _last = nullptr;
};

// A new file beside the target that takes its place when it is whole, as velbatch puts
// every file there: written a piece at a time as it is made, each 4 MiB handed to the
// disk as they are written (the flush then finds most of the file there already),
// flushed to the disk, renamed over the target, the directory flushed after it.
class DurableFile {
public:
  explicit DurableFile(const std::string& target) {
    const std::size_t slash = target.rfind('/');
    _folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    _name = target.substr(slash + 1);
    _directory = open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_directory < 0) Fail("cannot open " + _folder);
    unlinkat(_directory, kTemporary, 0);
    _file = openat(_directory, kTemporary, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (_file < 0) Fail("cannot make " + _folder + kTemporary);
    _piece.reserve(kPiece + kPiece / 4);
  }

  // Appends the bytes; a piece that is full goes to the file.
  void Append(std::string_view bytes) {
    _piece += bytes;
    if (_piece.size() >= kPiece) Hand();
  }

  void Commit() {
    Hand();
    if (fsync(_file) != 0 || close(_file) != 0) Fail("cannot write " + _folder + kTemporary);
    if (renameat(_directory, kTemporary, _directory, _name.c_str()) != 0) Fail("cannot rename to " + _folder + _name);
    if (fsync(_directory) != 0 && errno != EINVAL) Fail("cannot flush " + _folder);
  }

private:
  // A piece small enough that its room is made once, in little fresh memory.
  static constexpr std::size_t kPiece = std::size_t{256} << 10;
  static constexpr off_t kWriteback = off_t{4} << 20;
  static constexpr const char* kTemporary = ".quondix-limit.tmp";

  void Hand() {
    for (std::string_view rest = _piece; !rest.empty();) {
      const ssize_t written = write(_file, rest.data(), rest.size());
      if (written < 0 && errno != EINTR) Fail("cannot write " + _folder + kTemporary);
      if (written > 0) rest.remove_prefix(static_cast<std::size_t>(written));
    }
    _done += static_cast<off_t>(_piece.size());
    _piece.clear();
    if (_done - _started < kWriteback) return;
    sync_file_range(_file, _started, _done - _started, SYNC_FILE_RANGE_WRITE);
    _started = _done;
  }

  std::string _folder, _name;
  int _directory = -1, _file = -1;
  std::string _piece;             // made again in the same room
  off_t _done = 0, _started = 0;  // the bytes written, and those the disk was given to write
};

// The parameters file's bytes, in the layout velbatch writes, into the file as they are made.
void Document(std::string_view target, std::string_view files, DurableFile& out) {
  RealPaths real;
  out.Append("{\n  \"format\": \"velbatch-parameters\",\n  \"version\": 1,\n  \"input\": [");
  std::size_t count = 0;
  for (std::size_t at = 0; at < files.size(); ++count) {
    const std::size_t blank = std::min(files.find(' ', at), files.size());
    const std::string_view path = files.substr(at, blank - at);
    at = blank + 1;
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos || !NeedsNoEscape(path)) Fail("a file of the job is no plain absolute path");
    out.Append(count ? ",\n" : "\n");
    out.Append("    {\n      \"type\": \"file\",\n      \"name\": \"FileToProcess\",\n      \"path\": \"");
    out.Append(real.Of(path.substr(0, slash)));
    out.Append(path.substr(slash));
    out.Append("\",\n      \"comment\": \"\",\n      \"kind\": 1\n    }");
  }
  out.Append(count ? "\n  ],\n  \"output\": [" : "],\n  \"output\": [");
  const std::string folder =
      "    {\n      \"type\": \"folder\",\n      \"name\": \"OutputFolder\",\n      \"path\": \"" + real.Of(target) +
      "\",\n      \"shownPath\": \"" + real.Of(target) +
      "\",\n      \"kind\": 1,\n      \"filter\": \"*\"\n    },\n    {\n      \"type\": "
      "\"arg\",\n      \"name\": \"OutputExtension";
  const std::string value = std::string("\",\n      \"value\": \"") + kFormatExtension + "\"\n    }";
  for (std::size_t n = 1; n <= count; ++n) {
    out.Append(n > 1 ? ",\n" : "\n");
    out.Append(folder);
    char digits[24];
    out.Append({digits, static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, n).ptr - digits)});
    out.Append(value);
  }
  out.Append(count ? "\n  ]\n}\n" : "]\n}\n");
}

}  // namespace
}  // namespace quondix::bench

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: QuondixLimit JOB OUTPUT\n");
    return 1;
  }
  using namespace quondix::bench;
  const std::string_view job = MapWhole(argv[1]);
  std::size_t at = 0;
  const std::string_view target = ChooseLine(job, at);
  const std::string_view files = ChooseLine(job, at);
  DurableFile out(argv[2]);
  Document(target, files, out);
  out.Commit();
  std::_Exit(0);  // nothing freed: the system takes it all back
}
