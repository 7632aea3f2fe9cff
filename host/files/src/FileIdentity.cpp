// Paths compared by the files they name: the nearest existing ancestor's identity, then
// the names beneath it that do not exist yet; and, where a directory folds case, the
// names of the path as the directory folds them.
// SPDX-License-Identifier: Apache-2.0
#include "files/FileIdentity.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "velsim/records/Utf8Paths.h"

#ifdef _WIN32
#include <windows.h>

#include "velsim/records/WindowsHandle.h"
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utf8proc.h>

#include <cctype>
#include <cstdlib>
#include <memory>

#include "OutputFileSink.h"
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

// Every name beneath an existing directory is already compared without regard to case.
bool SameByFolding(const fs::path&, const fs::path&, const FoldProbe&) { return false; }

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

// A directory opened to be asked about its names, closed with its owner.
class OpenDirectory {
public:
  explicit OpenDirectory(const fs::path& path) : _descriptor(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
  ~OpenDirectory() {
    if (_descriptor >= 0) close(_descriptor);
  }
  OpenDirectory(const OpenDirectory&) = delete;
  OpenDirectory& operator=(const OpenDirectory&) = delete;

  bool Opened() const { return _descriptor >= 0; }
  bool Holds(const std::string& name) const {
    struct stat status = {};
    return fstatat(_descriptor, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
  }
  // True when the listing of the directory holds both names, each as it is spelled.
  bool ListsBoth(const std::string& one, const std::string& other) const {
    const int copy = dup(_descriptor);
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(copy >= 0 ? fdopendir(copy) : nullptr, closedir);
    if (!listing) {
      if (copy >= 0) close(copy);
      return false;
    }
    bool first = false, second = false;
    while (const dirent* entry = readdir(listing.get())) {
      first = first || one == entry->d_name;
      second = second || other == entry->d_name;
    }
    return first && second;
  }
  // Makes a probe name of lower-case letters, looks it up in upper case, and removes it:
  // true when the directory found it, or when it cannot take the probe.
  bool FoldsAProbe() const {
    const std::string probe = output::TemporaryName();
    const int made = openat(_descriptor, probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (made < 0) return true;
    close(made);
    std::string upper = probe;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const bool folds = Holds(upper);
    unlinkat(_descriptor, probe.c_str(), 0);
    return folds;
  }

private:
  int _descriptor;
};

// The name as a file system that folds case compares it: Unicode's case folding, in
// composed form. A name that is not UTF-8 stays as it is.
std::string Folded(const std::string& name) {
  utf8proc_uint8_t* folded = nullptr;
  const utf8proc_ssize_t size =
      utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(name.data()), static_cast<utf8proc_ssize_t>(name.size()),
                   &folded, static_cast<utf8proc_option_t>(UTF8PROC_CASEFOLD | UTF8PROC_COMPOSE | UTF8PROC_STABLE));
  const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owned(folded, &std::free);
  if (size < 0) return name;
  return std::string(reinterpret_cast<const char*>(folded), static_cast<std::size_t>(size));
}

bool FoldTogether(const fs::path& one, const fs::path& other) { return Folded(one.native()) == Folded(other.native()); }

// The paths, links followed where they exist, name by name from the root: each pair of
// names the same, or folded together by their directory.
bool SameByFolding(const fs::path& one, const fs::path& other, const FoldProbe& folds) {
  // Most pairs of a run differ in their last names however they are folded: no look at
  // the disk for them.
  if (!FoldTogether(one.filename(), other.filename())) return false;
  std::error_code error;
  const fs::path first = fs::weakly_canonical(fs::absolute(one, error), error);
  if (error) return false;
  const fs::path second = fs::weakly_canonical(fs::absolute(other, error), error);
  if (error) return false;
  fs::path directory;
  auto name = first.begin(), otherName = second.begin();
  for (; name != first.end() && otherName != second.end(); ++name, ++otherName) {
    if (*name != *otherName && !(FoldTogether(*name, *otherName) && folds(directory, *name, *otherName))) return false;
    directory /= *name;
  }
  return name == first.end() && otherName == second.end();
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
  std::reverse(upward.begin(), upward.end());
  for (fs::path& name : upward) {
    if (name.empty() || name == ".") continue;
    if (name == ".." && !names.empty()) names.pop_back();
    else names.push_back(std::move(name));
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

#ifdef _WIN32
bool NamesFoldTogether(const fs::path&, const fs::path&, const fs::path&) { return true; }
#else
bool NamesFoldTogether(const fs::path& directory, const fs::path& one, const fs::path& other) {
  const OpenDirectory asked(directory);
  if (!asked.Opened()) return true;
  const bool first = asked.Holds(one.native()), second = asked.Holds(other.native());
  if (first != second) return false;
  if (first) return !asked.ListsBoth(one.native(), other.native());
  return asked.FoldsAProbe();
}
#endif

bool SameFile(const std::string& first, const std::string& second, const FoldProbe& folds) {
  const fs::path onePath = velsim::PathFromUtf8(first), otherPath = velsim::PathFromUtf8(second);
  const Place one = PlaceOf(onePath), other = PlaceOf(otherPath);
  const auto sameNames = [&] {
    for (std::size_t i = 0; i < one.names.size(); ++i)
      if (!SameName(one.names[i], other.names[i])) return false;
    return true;
  };
  if (one.existing == other.existing && one.names.size() == other.names.size() && sameNames()) return true;
  return SameByFolding(onePath, otherPath, folds);
}

bool IsStream(const std::string& path) { return IsStreamPath(velsim::PathFromUtf8(path)); }

}  // namespace velbatch
