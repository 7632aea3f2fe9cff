// The physical limit of velbatch's end-to-end job: a program that only writes the same
// parameters file from the job, the plainest fast way, with nothing of the stand-in.
// SPDX-License-Identifier: Apache-2.0
//
// It does what no way from the job to the file can leave out: it reads the job whole,
// splits its files at their blanks and each file at its last separator, resolves each
// distinct directory once (realpath), builds the file's bytes in one buffer and writes
// them as durably as velbatch writes every file, the same way: a new file beside the
// target, handed to the disk as it is written, flushed to it, renamed over the target,
// the directory flushed after it.
// It leaves out everything a job script, a panel and its host are for: the script's
// quotes, escapes, comments and checks, the selection box, the rows and the batch
// parameters, the escapes of texts that need them (a path that would need one is
// refused), and freeing what it made.
// Usage: QuondixLimit JOB OUTPUT; exit 0 when the file is written, 1 otherwise.
#include <fcntl.h>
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

// The whole job, in one read.
std::string ReadWhole(const char* path) {
  const int file = open(path, O_RDONLY | O_CLOEXEC);
  struct stat status = {};
  if (file < 0 || fstat(file, &status) != 0) Fail(std::string("cannot read ") + path);
  std::string content(static_cast<std::size_t>(status.st_size), '\0');
  for (std::size_t done = 0; done < content.size();) {
    const ssize_t got = read(file, content.data() + done, content.size() - done);
    if (got <= 0) Fail(std::string("cannot read ") + path);
    done += static_cast<std::size_t>(got);
  }
  close(file);
  return content;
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

// The parameters file's bytes, in the layout velbatch writes.
std::string Document(std::string_view target, std::string_view files) {
  RealPaths real;
  std::string out;
  // Room for the whole file, made once: its paths, the fixed text of its entries, and
  // real forms of their directories up to a few hundred bytes longer than the paths'.
  const auto entries = static_cast<std::size_t>(std::count(files.begin(), files.end(), ' ')) + 1;
  out.reserve(files.size() + entries * (PATH_MAX / 8 + 400));
  out += "{\n  \"format\": \"velbatch-parameters\",\n  \"version\": 1,\n  \"input\": [";
  std::size_t count = 0;
  for (std::size_t at = 0; at < files.size(); ++count) {
    const std::size_t blank = std::min(files.find(' ', at), files.size());
    const std::string_view path = files.substr(at, blank - at);
    at = blank + 1;
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos || !NeedsNoEscape(path)) Fail("a file of the job is no plain absolute path");
    out += count ? ",\n" : "\n";
    out += "    {\n      \"type\": \"file\",\n      \"name\": \"FileToProcess\",\n      \"path\": \"";
    out += real.Of(path.substr(0, slash));
    out += path.substr(slash);
    out += "\",\n      \"comment\": \"\",\n      \"kind\": 1\n    }";
  }
  out += count ? "\n  ],\n  \"output\": [" : "],\n  \"output\": [";
  const std::string folder =
      "    {\n      \"type\": \"folder\",\n      \"name\": \"OutputFolder\",\n      \"path\": \"" + real.Of(target) +
      "\",\n      \"shownPath\": \"" + real.Of(target) +
      "\",\n      \"kind\": 1,\n      \"filter\": \"*\"\n    },\n    {\n      \"type\": "
      "\"arg\",\n      \"name\": \"OutputExtension";
  const std::string value = std::string("\",\n      \"value\": \"") + kFormatExtension + "\"\n    }";
  for (std::size_t n = 1; n <= count; ++n) {
    out += n > 1 ? ",\n" : "\n";
    out += folder;
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
    out += value;
  }
  out += count ? "\n  ]\n}\n" : "]\n}\n";
  return out;
}

// The bytes on the disk under the target's name, as velbatch puts every file there.
void WriteDurably(const std::string& target, std::string_view bytes) {
  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
  const std::string name = target.substr(slash + 1), temporary = ".quondix-limit.tmp";
  const int directory = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory < 0) Fail("cannot open " + folder);
  unlinkat(directory, temporary.c_str(), 0);
  const int file = openat(directory, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  const std::string temporaryPath = folder + temporary;
  if (file < 0) Fail("cannot make " + temporaryPath);
  // In pieces, each handed to the disk as it is written, as velbatch does: the flush then
  // finds most of the file there already.
  constexpr std::size_t kPiece = std::size_t{4} << 20;
  for (off_t done = 0; !bytes.empty();) {
    const ssize_t piece = write(file, bytes.data(), std::min(bytes.size(), kPiece));
    if (piece < 0 && errno != EINTR) Fail("cannot write " + temporaryPath);
    if (piece <= 0) continue;
    sync_file_range(file, done, piece, SYNC_FILE_RANGE_WRITE);
    done += piece;
    bytes.remove_prefix(static_cast<std::size_t>(piece));
  }
  if (fsync(file) != 0 || close(file) != 0) Fail("cannot write " + temporaryPath);
  if (renameat(directory, temporary.c_str(), directory, name.c_str()) != 0) Fail("cannot rename to " + target);
  if (fsync(directory) != 0 && errno != EINVAL) Fail("cannot flush " + folder);
}

}  // namespace
}  // namespace quondix::bench

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: QuondixLimit JOB OUTPUT\n");
    return 1;
  }
  using namespace quondix::bench;
  const std::string job = ReadWhole(argv[1]);
  std::size_t at = 0;
  const std::string_view target = ChooseLine(job, at);
  const std::string_view files = ChooseLine(job, at);
  WriteDurably(argv[2], Document(target, files));
  std::_Exit(0);  // nothing freed: the system takes it all back
}
