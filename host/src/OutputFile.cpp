// Whole-or-nothing file writes: an exclusive temporary file, then a rename.
#include "OutputFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>

#include "Utf8Paths.h"

#ifdef _WIN32
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#else
#include <unistd.h>
#endif

namespace velbatch {

namespace {

#ifdef _WIN32
int OpenNew(const std::filesystem::path& path) {
  return _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
}
int WriteSome(int descriptor, const char* data, unsigned size) { return _write(descriptor, data, size); }
int CloseFile(int descriptor) { return _close(descriptor); }
int ProcessId() { return _getpid(); }
#else
int OpenNew(const std::filesystem::path& path) { return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666); }
ssize_t WriteSome(int descriptor, const char* data, unsigned size) { return write(descriptor, data, size); }
int CloseFile(int descriptor) { return close(descriptor); }
int ProcessId() { return getpid(); }
#endif

// Writes all of it; false with errno set when the system refuses a part.
bool WriteAll(int descriptor, std::string_view content) {
  while (!content.empty()) {
    const auto chunk = static_cast<unsigned>(std::min<std::size_t>(content.size(), 1u << 20));
    const auto written = WriteSome(descriptor, content.data(), chunk);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

std::optional<std::string> WriteWhole(const std::string& path, std::string_view content) {
  namespace fs = std::filesystem;
  const fs::path target = velsim::PathFromUtf8(path);
  // The rename would put a file in the place of a device, a pipe or a directory.
  std::error_code error;
  const fs::file_status existing = fs::symlink_status(target, error);
  if (fs::exists(existing) && !fs::is_regular_file(existing) && !fs::is_symlink(existing))
    return std::string("it exists and is not a regular file");
  // Exclusive creation: an existing file or link of that name is never written through.
  fs::path temporary = target;
  temporary += "." + std::to_string(ProcessId()) + ".tmp";
  const int descriptor = OpenNew(temporary);
  if (descriptor < 0) return std::strerror(errno);
  const bool written = WriteAll(descriptor, content);
  int failure = written ? 0 : errno;
  if (CloseFile(descriptor) != 0 && failure == 0) failure = errno;
  if (failure == 0) fs::rename(temporary, target, error);
  if (failure == 0 && !error) return std::nullopt;
  std::string reason = failure ? std::strerror(failure) : error.message();
  fs::remove(temporary, error);
  return reason;
}

}  // namespace velbatch
