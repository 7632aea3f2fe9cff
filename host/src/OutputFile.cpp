// Whole-or-nothing file writes: an exclusive temporary file beside the target, flushed
// to the disk, then renamed over the target (and, on POSIX, the directory flushed too).
#include "OutputFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

#include "velsim/records/Utf8Paths.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace velbatch {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kBufferSize = 1 << 16;
constexpr int kNameAttempts = 64;

// A short name of its own in the target's directory, whatever the target's name is: a
// long target name leaves no room for a suffix, and a name made from the process id
// clashes with the leftover of a killed run (or a run in another container).
std::string TemporaryName() {
  static std::mt19937_64 random{std::random_device{}()};
  constexpr char digits[] = "0123456789abcdef";
  std::string name = ".velbatch-";
  std::uint64_t bits = random();
  for (int i = 0; i < 12; ++i, bits >>= 4) name += digits[bits & 15];
  return name + ".tmp";
}

std::string ErrnoText(int error) { return std::generic_category().message(error); }

// The reason a target cannot be replaced by a renamed file, or none.
std::optional<std::string> UnreplaceableTarget(const fs::path& target) {
  if (!target.has_filename()) return std::string("it names a directory, not a file");
  std::error_code error;
  const fs::file_status existing = fs::symlink_status(target, error);
  // The rename would put a file in the place of a device, a pipe or a directory.
  if (fs::exists(existing) && !fs::is_regular_file(existing) && !fs::is_symlink(existing))
    return std::string("it exists and is not a regular file");
  return std::nullopt;
}

fs::path DirectoryOf(const fs::path& target) {
  return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

#ifndef _WIN32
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
#endif

}  // namespace

#ifndef _WIN32

struct OutputFile::State {
  fs::path target;
  std::string targetName, name;
  int directory = -1, file = -1;
  std::optional<mode_t> mode;  // the old file's permission bits
  LiveTemporary* live = nullptr;
  std::string buffer;
  int failure = 0;  // errno of the first failed write

  ~State() {
    Untrack(live);
    if (file >= 0) close(file);
    if (!name.empty()) unlinkat(directory, name.c_str(), 0);
    if (directory >= 0) close(directory);
  }

  std::optional<std::string> Create() {
    const fs::path folder = DirectoryOf(target);
    directory = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0) return "cannot create a temporary file in " + velsim::Utf8OfPath(folder) + ": " + ErrnoText(errno);
    struct stat old = {};
    if (fstatat(directory, targetName.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(old.st_mode))
      mode = old.st_mode & 0777;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
      const std::string candidate = TemporaryName();
      file = openat(directory, candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
      if (file >= 0) {
        name = candidate;
        Track(live, directory, name);
        // Before anything is written: the content of a private file is never readable
        // by others, not even in the temporary file.
        if (mode && fchmod(file, *mode) != 0)
          return "cannot give the temporary file " + velsim::Utf8OfPath(folder / name) +
                 " the old file's permissions: " + ErrnoText(errno);
        return std::nullopt;
      }
      if (errno != EEXIST)
        return "cannot create the temporary file " + velsim::Utf8OfPath(folder / candidate) + ": " + ErrnoText(errno);
    }
    return "cannot create a temporary file in " + velsim::Utf8OfPath(folder) + ": every name tried was taken";
  }

  bool WriteAll(std::string_view rest) {
    while (failure == 0 && !rest.empty()) {
      const ssize_t written = write(file, rest.data(), rest.size());
      if (written < 0 && errno != EINTR) failure = errno;
      if (written > 0) rest.remove_prefix(static_cast<std::size_t>(written));
    }
    return failure == 0;
  }

  // The file on the disk under the target's name; on failure the reason.
  std::optional<std::string> Replace() {
    if (!WriteAll(buffer)) return ErrnoText(failure);
    if (fsync(file) != 0) return ErrnoText(errno);
    const int closed = close(file);
    file = -1;
    if (closed != 0) return ErrnoText(errno);
    if (renameat(directory, name.c_str(), directory, targetName.c_str()) != 0) return ErrnoText(errno);
    name.clear();
    Untrack(live);
    // Some file systems cannot flush a directory; the rename is as durable as they make it.
    if (fsync(directory) != 0 && errno != EINVAL)
      return "it was written, but its directory could not be flushed to the disk: " + ErrnoText(errno);
    return std::nullopt;
  }
};

void RemoveTemporariesOnInterrupt() {
  struct sigaction handler = {};
  handler.sa_handler = RemoveLiveTemporaries;
  sigemptyset(&handler.sa_mask);
  for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &handler, nullptr);
}

#else

struct OutputFile::State {
  fs::path target;
  std::string targetName;
  fs::path temporary;
  int file = -1;
  std::string buffer;
  int failure = 0;

  ~State() {
    if (file >= 0) _close(file);
    std::error_code ignored;
    if (!temporary.empty()) fs::remove(temporary, ignored);
  }

  std::optional<std::string> Create() {
    const fs::path folder = DirectoryOf(target);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
      const fs::path candidate = folder / TemporaryName();
      file = _wopen(candidate.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
      if (file >= 0) {
        temporary = candidate;
        return std::nullopt;
      }
      if (errno != EEXIST)
        return "cannot create the temporary file " + velsim::Utf8OfPath(candidate) + ": " + ErrnoText(errno);
    }
    return "cannot create a temporary file in " + velsim::Utf8OfPath(folder) + ": every name tried was taken";
  }

  bool WriteAll(std::string_view rest) {
    while (failure == 0 && !rest.empty()) {
      const auto chunk = static_cast<unsigned>(std::min<std::size_t>(rest.size(), 1u << 20));
      const int written = _write(file, rest.data(), chunk);
      if (written < 0) failure = errno;
      else rest.remove_prefix(static_cast<std::size_t>(written));
    }
    return failure == 0;
  }

  std::optional<std::string> Replace() {
    if (!WriteAll(buffer)) return ErrnoText(failure);
    if (_commit(file) != 0) return ErrnoText(errno);
    const int closed = _close(file);
    file = -1;
    if (closed != 0) return ErrnoText(errno);
    if (!MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      return std::system_category().message(static_cast<int>(GetLastError()));
    temporary.clear();
    return std::nullopt;
  }
};

// The console's interrupt comes on a thread of its own while the file is open, and an
// open file cannot be removed on Windows: an interrupted run may leave its temporary file.
void RemoveTemporariesOnInterrupt() {}

#endif

OutputFile::OutputFile(std::unique_ptr<State> state) : _state(std::move(state)) {}
OutputFile::OutputFile(OutputFile&&) noexcept = default;
OutputFile& OutputFile::operator=(OutputFile&&) noexcept = default;
OutputFile::~OutputFile() = default;

Result<OutputFile> OutputFile::Begin(const std::string& path) {
  auto state = std::make_unique<State>();
  state->target = velsim::PathFromUtf8(path);
  if (auto refused = UnreplaceableTarget(state->target)) return Failure{std::move(*refused)};
  state->targetName = state->target.filename().string();
  if (auto failed = state->Create()) return Failure{std::move(*failed)};
  state->buffer.reserve(kBufferSize);
  return OutputFile(std::move(state));
}

bool OutputFile::Write(std::string_view text) {
  State& state = *_state;
  if (state.buffer.size() + text.size() > kBufferSize) {
    if (!state.WriteAll(state.buffer)) return false;
    state.buffer.clear();
  }
  if (text.size() >= kBufferSize) return state.WriteAll(text);
  state.buffer.append(text);
  return state.failure == 0;
}

std::optional<std::string> OutputFile::Commit() {
  std::optional<std::string> failure = _state->Replace();
  _state.reset();  // removes the temporary file when it is still there
  return failure;
}

namespace {

// The directory's real path and the name in it.
fs::path Place(const fs::path& path) {
  std::error_code error;
  const fs::path absolute = fs::absolute(path, error);
  return fs::weakly_canonical(absolute.parent_path(), error) / absolute.filename();
}

}  // namespace

bool SameFile(const std::string& first, const std::string& second) {
  const fs::path one = velsim::PathFromUtf8(first), other = velsim::PathFromUtf8(second);
  std::error_code error;
  if (fs::exists(one, error) && fs::exists(other, error)) return fs::equivalent(one, other, error);
  return Place(one) == Place(other);
}

std::optional<std::string> WriteWhole(const std::string& path, std::string_view content) {
  auto begun = OutputFile::Begin(path);
  if (!begun) return begun.Fault().message;
  begun->Write(content);
  return begun->Commit();
}

}  // namespace velbatch
