// The POSIX side of the host's file writes: an exclusive temporary file beside the
// target, flushed to the disk, renamed over the target and the directory flushed after
// it; a device or a pipe written through; temporary files removed on SIGINT and SIGTERM.
// SPDX-License-Identifier: Apache-2.0
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

#include "OutputFileSink.h"
#include "velsim/records/Utf8Paths.h"

namespace velbatch {

namespace fs = std::filesystem;
using output::ErrnoText;

namespace {

constexpr int kNameAttempts = 64;

fs::path DirectoryOf(const fs::path& target) { return target.has_parent_path() ? target.parent_path() : fs::path("."); }

// Writes all of the text unless an earlier write failed; keeps the errno of a failure.
bool WriteAll(int file, std::string_view rest, int& failure) {
  while (failure == 0 && !rest.empty()) {
    const ssize_t written = write(file, rest.data(), rest.size());
    if (written < 0 && errno != EINTR) failure = errno;
    if (written > 0) rest.remove_prefix(static_cast<std::size_t>(written));
  }
  return failure == 0;
}

// The temporary files being written, for the signal handler: a fixed table that it
// reads with async-signal-safe calls only (a directory descriptor and a short name).
struct LiveTemporary {
  std::atomic<int> directory{-1};
  char name[32] = {};
};
LiveTemporary gLive[8];

void Track(LiveTemporary*& slot, int directory, const std::string& name) {
  for (LiveTemporary& live : gLive) {
    if (live.directory.load() != -1) continue;
    std::memcpy(live.name, name.c_str(), std::min(name.size() + 1, sizeof live.name));
    live.directory.store(directory);
    slot = &live;
    return;
  }
}

void Untrack(LiveTemporary*& slot) {
  if (slot) slot->directory.store(-1);
  slot = nullptr;
}

extern "C" void RemoveLiveTemporaries(int signal) {
  for (LiveTemporary& live : gLive) {
    const int directory = live.directory.load();
    if (directory != -1) unlinkat(directory, live.name, 0);
  }
  struct sigaction standard = {};
  standard.sa_handler = SIG_DFL;
  sigaction(signal, &standard, nullptr);
  raise(signal);
}

// A file of its own that takes the target's place when it is finished.
class ReplacingFile : public OutputFile::Sink {
public:
  explicit ReplacingFile(const fs::path& target) : _folder(DirectoryOf(target)), _targetName(target.filename()) {}
  ~ReplacingFile() override {
    Untrack(_live);
    if (_file >= 0) close(_file);
    if (!_name.empty()) unlinkat(_directory, _name.c_str(), 0);
    if (_directory >= 0) close(_directory);
  }

  // Makes the temporary file; on failure the reason.
  Status Create() {
    _directory = open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_directory < 0)
      return Failure{"cannot create a temporary file in " + velsim::Utf8OfPath(_folder) + ": " + ErrnoText(errno)};
    struct stat old = {};
    std::optional<mode_t> mode;  // the old file's permission bits
    if (fstatat(_directory, _targetName.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(old.st_mode))
      mode = old.st_mode & 0777;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
      const std::string candidate = output::TemporaryName();
      _file = openat(_directory, candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
      if (_file >= 0) {
        _name = candidate;
        Track(_live, _directory, _name);
        // Before anything is written: the content of a private file is never readable
        // by others, not even in the temporary file.
        if (mode && fchmod(_file, *mode) != 0)
          return Failure{"cannot give the temporary file " + velsim::Utf8OfPath(_folder / _name) +
                         " the old file's permissions: " + ErrnoText(errno)};
        return {};
      }
      if (errno != EEXIST)
        return Failure{"cannot create the temporary file " + velsim::Utf8OfPath(_folder / candidate) + ": " +
                       ErrnoText(errno)};
    }
    return Failure{"cannot create a temporary file in " + velsim::Utf8OfPath(_folder) + ": every name tried was taken"};
  }

  bool Write(std::string_view text) override {
    if (!WriteAll(_file, text, _failure)) return false;
    StartWriteback(text.size());
    return true;
  }

  // The file on the disk under the target's name.
  Status Finish() override {
    if (_failure != 0) return Failure{ErrnoText(_failure)};
    if (fsync(_file) != 0) return Failure{ErrnoText(errno)};
    const int closed = close(_file);
    _file = -1;
    if (closed != 0) return Failure{ErrnoText(errno)};
    if (renameat(_directory, _name.c_str(), _directory, _targetName.c_str()) != 0) return Failure{ErrnoText(errno)};
    _name.clear();
    Untrack(_live);
    // Some file systems cannot flush a directory; the rename is as durable as they make it.
    if (fsync(_directory) != 0 && errno != EINVAL)
      return Failure{"it was written, but its directory could not be flushed to the disk: " + ErrnoText(errno)};
    return {};
  }

  bool IsStream() const override { return false; }

private:
  // Has the system start writing to the disk what was written since it last started, once
  // every few MiB, so that the flush at the end finds most of a large file there already:
  // the flush of a large parameters file took a third of velbatch's run, and the disk
  // stood still while velbatch made the file. A failure shows in the flush.
  void StartWriteback([[maybe_unused]] std::size_t written) {
#ifdef __linux__
    constexpr off_t kEvery = off_t{4} << 20;
    _written += static_cast<off_t>(written);
    if (_written - _started < kEvery) return;
    sync_file_range(_file, _started, _written - _started, SYNC_FILE_RANGE_WRITE);
    _started = _written;
#endif
  }

  fs::path _folder, _targetName;
  off_t _written = 0, _started = 0;  // the bytes written, and those the disk was given to write
  std::string _name;                 // the temporary file's, while it exists
  int _directory = -1, _file = -1;
  LiveTemporary* _live = nullptr;
  int _failure = 0;  // errno of the first failed write
};

// A terminal, /dev/null or a pipe, written through as it is: there is no file to replace.
class Device : public OutputFile::Sink {
public:
  explicit Device(int file) : _file(file) {}
  ~Device() override {
    if (_file >= 0) close(_file);
  }

  bool Write(std::string_view text) override {
    std::cout.flush();  // the device may be where standard output goes: what was printed comes first
    return WriteAll(_file, text, _failure);
  }
  Status Finish() override {
    const int closed = close(_file);
    _file = -1;
    if (_failure != 0) return Failure{ErrnoText(_failure)};
    if (closed != 0) return Failure{ErrnoText(errno)};
    return {};
  }
  bool IsStream() const override { return true; }

private:
  int _file;
  int _failure = 0;
};

bool IsDevice(mode_t mode) { return S_ISCHR(mode) || S_ISFIFO(mode); }

Result<std::unique_ptr<OutputFile::Sink>> Replacing(const fs::path& target) {
  auto file = std::make_unique<ReplacingFile>(target);
  if (Status created = file->Create(); !created) return created.Fault();
  return std::unique_ptr<OutputFile::Sink>(std::move(file));
}

// Opened without creating or truncating anything, and looked at once open: a link
// changed meanwhile to lead to a regular file is refused, not written through.
Result<std::unique_ptr<OutputFile::Sink>> ThroughDevice(const fs::path& target) {
  const int file = open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (file < 0) return Failure{ErrnoText(errno)};
  auto device = std::make_unique<Device>(file);
  struct stat opened = {};
  if (fstat(file, &opened) != 0 || !IsDevice(opened.st_mode))
    return Failure{"it changed from a device or a pipe to something else while it was opened"};
  return std::unique_ptr<OutputFile::Sink>(std::move(device));
}

// Why a link cannot be followed to its target.
std::string Unfollowable(const fs::path& link, int error) {
  if (error == ELOOP) return "it is a link that leads round in a loop";
  if (error != ENOENT) return "the link there cannot be followed: " + ErrnoText(error);
  std::error_code unreadable;
  const fs::path target = fs::read_symlink(link, unreadable);
  return "it is a link to " + velsim::Utf8OfPath(target) +
         ", which does not exist, and velbatch makes no file where a link points";
}

}  // namespace

namespace output {

// A link is followed only to see what it leads to: to a regular file, the link itself
// is replaced; to a device or a pipe, written through; to nothing, refused, as writing
// through it would make a file where it points.
Result<std::unique_ptr<OutputFile::Sink>> OpenTarget(const fs::path& target) {
  struct stat place = {};
  // Nothing there (or a directory on the way that cannot be searched): a new file, whose
  // temporary file then names what is wrong.
  if (lstat(target.c_str(), &place) != 0) return Replacing(target);
  if (S_ISLNK(place.st_mode) && stat(target.c_str(), &place) != 0) return Failure{Unfollowable(target, errno)};
  if (S_ISREG(place.st_mode)) return Replacing(target);
  if (IsDevice(place.st_mode)) return ThroughDevice(target);
  if (S_ISDIR(place.st_mode)) return Failure{"it names a directory, not a file"};
  return Failure{"it is neither a regular file nor a character device or a pipe"};
}

}  // namespace output

void PrepareFileWrites() {
  struct sigaction handler = {};
  handler.sa_handler = RemoveLiveTemporaries;
  sigemptyset(&handler.sa_mask);
  for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &handler, nullptr);
  std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace velbatch
