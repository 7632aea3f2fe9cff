// Paths compared by the files they name: the nearest existing ancestor's identity, then
// the names beneath it that do not exist yet.
// SPDX-License-Identifier: Apache-2.0
#include "files/FileIdentity.h"

#include <filesystem>
#include <optional>
#include <vector>

#include "velsim/records/Utf8Paths.h"

#ifdef _WIN32
#include <windows.h>

#include "velsim/records/WindowsHandle.h"
#else
#include <sys/stat.h>
#endif

namespace velbatch {

namespace {

namespace fs = std::filesystem;

#ifdef _WIN32

struct Identity {
  DWORD volume, indexHigh, indexLow;
  bool operator==(const Identity&) const = default;
};

// Asks for no access at all, so that a file open elsewhere or a directory can be looked at.
std::optional<Identity> IdentityOf(const fs::path& path) {
  const HANDLE opened = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (opened == INVALID_HANDLE_VALUE) return std::nullopt;
  const velsim::UniqueHandle handle(opened);
  BY_HANDLE_FILE_INFORMATION information;
  if (!GetFileInformationByHandle(handle.get(), &information)) return std::nullopt;
  return Identity{information.dwVolumeSerialNumber, information.nFileIndexHigh, information.nFileIndexLow};
}

// The system drops a name's trailing dots and blanks, and its file systems compare names
// by their ordinal upper case.
bool SameName(const fs::path& one, const fs::path& other) {
  const auto trimmed = [](const std::wstring& name) {
    return std::wstring_view(name).substr(0, name.find_last_not_of(L". ") + 1);
  };
  const std::wstring_view first = trimmed(one.native()), second = trimmed(other.native());
  return CompareStringOrdinal(first.data(), static_cast<int>(first.size()), second.data(),
                              static_cast<int>(second.size()), TRUE) == CSTR_EQUAL;
}

bool IsStreamPath(const fs::path&) { return false; }

#else

struct Identity {
  dev_t device;
  ino_t inode;
  bool operator==(const Identity&) const = default;
};

std::optional<Identity> IdentityOf(const fs::path& path) {
  struct stat status = {};
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  return Identity{status.st_dev, status.st_ino};
}

bool SameName(const fs::path& one, const fs::path& other) { return one.native() == other.native(); }

bool IsStreamPath(const fs::path& path) {
  struct stat status = {};
  return stat(path.c_str(), &status) == 0 && (S_ISCHR(status.st_mode) || S_ISFIFO(status.st_mode));
}

#endif

// Where a path leads: the identity of the path itself or of its nearest existing
// ancestor (none when not even its root exists), and the names beneath it, from the
// ancestor down.
struct Place {
  std::optional<Identity> existing;
  std::vector<fs::path> names;
};

// The names from the ancestor down, as the system would take them once they exist. A
// ".." beneath a directory that does not exist cannot be resolved by the system (a write
// there fails), so it is taken lexically.
std::vector<fs::path> Downward(std::vector<fs::path> upward) {
  std::vector<fs::path> names;
  for (auto name = upward.rbegin(); name != upward.rend(); ++name) {
    if (name->empty() || *name == ".") continue;
    if (*name == ".." && !names.empty()) names.pop_back();
    else names.push_back(std::move(*name));
  }
  return names;
}

Place PlaceOf(const fs::path& given) {
  std::error_code gone;  // without a working directory a relative path stays as it is
  fs::path path = fs::absolute(given, gone);
  if (gone) path = given;
  std::vector<fs::path> upward;
  for (;;) {
    if (const std::optional<Identity> identity = IdentityOf(path)) return {identity, Downward(std::move(upward))};
    fs::path parent = path.parent_path();
    if (path.empty() || parent == path) {
      upward.push_back(std::move(path));
      return {std::nullopt, Downward(std::move(upward))};
    }
    upward.push_back(path.filename());
    path = std::move(parent);
  }
}

}  // namespace

bool SameFile(const std::string& first, const std::string& second) {
  const Place one = PlaceOf(velsim::PathFromUtf8(first)), other = PlaceOf(velsim::PathFromUtf8(second));
  if (one.existing != other.existing || one.names.size() != other.names.size()) return false;
  for (std::size_t i = 0; i < one.names.size(); ++i)
    if (!SameName(one.names[i], other.names[i])) return false;
  return true;
}

bool IsStream(const std::string& path) { return IsStreamPath(velsim::PathFromUtf8(path)); }

}  // namespace velbatch
