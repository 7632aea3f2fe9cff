// The POSIX side of the host's file writes: an exclusive temporary file beside the
// target, flushed to the disk, renamed over the target and the directory flushed after
// it; a device or a pipe written through; temporary files removed on SIGINT, SIGTERM,
// SIGHUP and SIGQUIT.
// SPDX-License-Identifier: Apache-2.0
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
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

// Writes all of the text unless an earlier write failed; keeps the errno of a failure.
bool WriteAll(int file, std::string_view rest, int& failure) {
  while (failure == 0 && !rest.empty()) {
    const ssize_t written = write(file, rest.data(), rest.size());
    if (written < 0 && errno != EINTR) failure = errno;
    if (written > 0) rest.remove_prefix(static_cast<std::size_t>(written));
  }
  return failure == 0;
}

// The signals that end a run, each of which first removes its temporary files: an
// interrupt, a request to end, a hang-up of its terminal, a quit from the keyboard.
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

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

// A file of its own that takes the target's place when it is finished, made and renamed
// in the directory that the place holds.
class ReplacingFile : public OutputFile::Sink {
public:
  ReplacingFile(const fs::path& target, std::shared_ptr<const OutputPlace> place)
      : _place(std::move(place)), _targetName(target.filename()) {}
  ~ReplacingFile() override {
    Untrack(_live);
    if (_file >= 0) close(_file);
    if (!_name.empty()) unlinkat(Directory(), _name.c_str(), 0);
  }

  // Makes the temporary file; on failure the reason.
  Status Create() {
    if (!_place->Held()) return Failure{"cannot create a temporary file in " + Folder() + ": " + _place->WhyNotHeld()};
    struct stat old = {};
    std::optional<mode_t> mode;  // the old file's permission bits
    if (fstatat(Directory(), _targetName.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(old.st_mode))
      mode = old.st_mode & 0777;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
      const std::string candidate = output::TemporaryName();
      _file = openat(Directory(), candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
      if (_file >= 0) {
        _name = candidate;
        Track(_live, Directory(), _name);
        // Before anything is written: the content of a private file is never readable
        // by others, not even in the temporary file.
        if (mode && fchmod(_file, *mode) != 0)
          return Failure{"cannot give the temporary file " + Folder(_name) +
                         " the old file's permissions: " + ErrnoText(errno)};
        return {};
      }
      if (errno != EEXIST)
        return Failure{"cannot create the temporary file " + Folder(candidate) + ": " + ErrnoText(errno)};
    }
    return Failure{"cannot create a temporary file in " + Folder() + ": every name tried was taken"};
  }

  Status Write(std::string_view text) override {
    if (!WriteAll(_file, text, _failure)) return Failure{ErrnoText(_failure)};
    StartWriteback(text.size());
    return {};
  }

  // The file on the disk under the target's name, in the directory held, while it is
  // still the one the path names.
  Status Finish() override {
    if (_failure != 0) return Failure{ErrnoText(_failure)};
    if (fsync(_file) != 0) return Failure{ErrnoText(errno)};
    const int closed = close(_file);
    _file = -1;
    if (closed != 0) return Failure{ErrnoText(errno)};
    VELBATCH_RETURN_IF_FAILED(_place->Unchanged());
    if (renameat(Directory(), _name.c_str(), Directory(), _targetName.c_str()) != 0) return Failure{ErrnoText(errno)};
    _name.clear();
    Untrack(_live);
    // Some file systems cannot flush a directory; the rename is as durable as they make it.
    if (fsync(Directory()) != 0 && errno != EINVAL)
      return Failure{"it was written, but its directory could not be flushed to the disk: " + ErrnoText(errno)};
    return {};
  }

  bool IsStream() const override { return false; }

private:
  int Directory() const { return _place->Descriptor(); }
  // The directory, or a name in it, as a message names it.
  std::string Folder(const std::string& name = {}) const {
    return velsim::Utf8OfPath(name.empty() ? _place->Directory() : _place->Directory() / name);
  }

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

  std::shared_ptr<const OutputPlace> _place;
  fs::path _targetName;
  off_t _written = 0, _started = 0;  // the bytes written, and those the disk was given to write
  std::string _name;                 // the temporary file's, while it exists
  int _file = -1;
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

  Status Write(std::string_view text) override {
    std::cout.flush();  // the device may be where standard output goes: what was printed comes first
    if (!WriteAll(_file, text, _failure)) return Failure{ErrnoText(_failure)};
    return {};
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

Result<std::unique_ptr<OutputFile::Sink>> Replacing(const fs::path& target, std::shared_ptr<const OutputPlace> place) {
  auto file = std::make_unique<ReplacingFile>(target, std::move(place));
  VELBATCH_RETURN_IF_FAILED(file->Create());
  return std::unique_ptr<OutputFile::Sink>(std::move(file));
}

// Opened without creating or truncating anything, and looked at once open: a link
// changed meanwhile to lead to a regular file is refused, not written through.
Result<std::unique_ptr<OutputFile::Sink>> ThroughDevice(int directory, const fs::path& name) {
  const int file = openat(directory, name.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (file < 0) return Failure{ErrnoText(errno)};
  auto device = std::make_unique<Device>(file);
  struct stat opened = {};
  if (fstat(file, &opened) != 0 || !IsDevice(opened.st_mode))
    return Failure{"it changed from a device or a pipe to something else while it was opened"};
  return std::unique_ptr<OutputFile::Sink>(std::move(device));
}

// Why a link cannot be followed to its target.
std::string Unfollowable(int directory, const fs::path& link, int error) {
  if (error == ELOOP) return "it is a link that leads round in a loop";
  if (error != ENOENT) return "the link there cannot be followed: " + ErrnoText(error);
  std::string target(PATH_MAX, '\0');
  const ssize_t length = readlinkat(directory, link.c_str(), target.data(), target.size());
  target.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
  return "it is a link to " + target + ", which does not exist, and velbatch makes no file where a link points";
}

}  // namespace

namespace output {

// A link is followed only to see what it leads to: to a regular file, the link itself
// is replaced; to a device or a pipe, written through; to nothing, refused, as writing
// through it would make a file where it points.
Result<std::unique_ptr<OutputFile::Sink>> OpenTarget(const fs::path& target, std::shared_ptr<const OutputPlace> place) {
  const int directory = place->Descriptor();
  const fs::path name = target.filename();
  struct stat status = {};
  // Nothing there (or no directory held): a new file, whose temporary file then names
  // what is wrong.
  if (!place->Held() || fstatat(directory, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
    return Replacing(target, std::move(place));
  if (S_ISLNK(status.st_mode) && fstatat(directory, name.c_str(), &status, 0) != 0)
    return Failure{Unfollowable(directory, name, errno)};
  if (S_ISREG(status.st_mode)) return Replacing(target, std::move(place));
  if (IsDevice(status.st_mode)) return ThroughDevice(directory, name);
  if (S_ISDIR(status.st_mode)) return Failure{"it names a directory, not a file"};
  return Failure{"it is neither a regular file nor a character device or a pipe"};
}

}  // namespace output

namespace {

// A closed standard stream keeps its number, held by the null device opened the other way:
// no file that the run opens takes its place (a directory held, a temporary file would
// otherwise be read as the job script or written as the standard output), and a read or a
// write there still fails as on a closed stream.
void HoldClosedStandardStreams() {
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(stream, F_GETFD) != -1 || errno != EBADF) continue;
    const int held = open("/dev/null", (stream == STDIN_FILENO ? O_WRONLY : O_RDONLY) | O_NOCTTY);
    if (held < 0 || held == stream) continue;
    dup2(held, stream);
    close(held);
  }
}

}  // namespace

void PrepareFileWrites() {
  HoldClosedStandardStreams();
  struct sigaction handler = {};
  handler.sa_handler = RemoveLiveTemporaries;
  sigemptyset(&handler.sa_mask);
  for (const int signal : kEndingSignals) sigaction(signal, &handler, nullptr);
  std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace velbatch
