// An output's directory held open, and the test that its path still leads there: by the
// device and inode on POSIX systems, by the volume and file index on Windows.
// SPDX-License-Identifier: Apache-2.0
#include "files/OutputPlace.h"

#include <cerrno>
#include <system_error>

#include "velsim/records/Utf8Paths.h"

#ifdef _WIN32
#include <windows.h>

#include <optional>

#include "base/SystemText.h"

#include "velsim/records/WindowsHandle.h"
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace velbatch {

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32

struct Identity {
  DWORD volume, indexHigh, indexLow;
  bool operator==(const Identity&) const = default;
};

std::optional<Identity> IdentityOf(HANDLE handle) {
  BY_HANDLE_FILE_INFORMATION information;
  if (!GetFileInformationByHandle(handle, &information) || !(information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
    return std::nullopt;
  return Identity{information.dwVolumeSerialNumber, information.nFileIndexHigh, information.nFileIndexLow};
}

// The directory opened to write in: files are made and renamed relative to it. Others may
// read and write in it, and rename or remove it (Windows refuses that while files in it
// are open); the check of each write then sees it gone.
HANDLE OpenDirectory(const fs::path& directory) {
  const HANDLE opened = CreateFileW(directory.c_str(), FILE_LIST_DIRECTORY | FILE_TRAVERSE | SYNCHRONIZE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  return opened == INVALID_HANDLE_VALUE ? nullptr : opened;
}

std::optional<Identity> IdentityNow(const fs::path& directory) {
  const velsim::UniqueHandle now(OpenDirectory(directory));
  return now ? IdentityOf(now.get()) : std::nullopt;
}

#else

struct Identity {
  dev_t device;
  ino_t inode;
  bool operator==(const Identity&) const = default;
};

std::optional<Identity> IdentityOf(const struct stat& status) {
  if (!S_ISDIR(status.st_mode)) return std::nullopt;
  return Identity{status.st_dev, status.st_ino};
}

#endif

}  // namespace

OutputPlace::OutputPlace(fs::path directory) : _directory(std::move(directory)) {}

std::shared_ptr<const OutputPlace> OutputPlace::Hold(const std::string& path) {
  const fs::path target = velsim::PathFromUtf8(path);
  std::shared_ptr<OutputPlace> place(new OutputPlace(target.has_parent_path() ? target.parent_path() : fs::path(".")));
#ifdef _WIN32
  place->_handle = OpenDirectory(place->_directory);
  if (!place->_handle) place->_whyNotHeld = WindowsErrorText(GetLastError());
#else
  place->_descriptor = open(place->_directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (place->_descriptor < 0) place->_whyNotHeld = std::generic_category().message(errno);
#endif
  return place;
}

#ifdef _WIN32

OutputPlace::~OutputPlace() {
  if (_handle) CloseHandle(_handle);
}

bool OutputPlace::Held() const { return _handle != nullptr; }

#else

OutputPlace::~OutputPlace() {
  if (_descriptor >= 0) close(_descriptor);
}

bool OutputPlace::Held() const { return _descriptor >= 0; }

#endif

Status OutputPlace::Unchanged() const {
#ifdef _WIN32
  const std::optional<Identity> now = IdentityNow(_directory);
  const std::optional<Identity> held = Held() ? IdentityOf(_handle) : std::nullopt;
#else
  struct stat status = {};
  const std::optional<Identity> now =
      stat(_directory.c_str(), &status) == 0 ? IdentityOf(status) : std::optional<Identity>();
  const std::optional<Identity> held =
      Held() && fstat(_descriptor, &status) == 0 ? IdentityOf(status) : std::optional<Identity>();
#endif
  if (now == held) return {};
  const std::string directory = velsim::Utf8OfPath(_directory);
  if (!Held())
    return Failure{"the directory " + directory +
                   " did not exist when velbatch checked the run's files, and has been made since, so nothing was "
                   "written there; run the job again"};
  return Failure{"the directory " + directory +
                 " is no longer the one velbatch checked when the run started (it has been moved, removed or "
                 "replaced since), so nothing was written there; run the job again"};
}

}  // namespace velbatch
