// The look at each dropped path: one stat each, or one read of a folder that holds many.
// SPDX-License-Identifier: Apache-2.0
#include "drop/DroppedPaths.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <memory>
#include <string_view>
#include <thread>
#include <unordered_map>

#include "drop/Utf8Name.h"

namespace velbatch {

namespace {

using Kind = PathLook::Kind;

constexpr std::size_t kNone = static_cast<std::size_t>(-1);
// A folder's read stops past this many entries for each path sought in it, and this many
// more: a few names of a folder of millions are looked at one by one.
constexpr std::size_t kEntriesForEachPath = 4;
constexpr std::size_t kMoreEntries = 1024;
// The most folders read at once, and the least paths that are worth a thread's start.
constexpr std::size_t kThreads = 8;
constexpr std::size_t kThreadedFrom = 4096;

PathLook Found(const std::string& path, bool folder) {
  if (folder) return {Kind::Folder};
  return {IsUtf8Name(path) ? Kind::File : Kind::NotUtf8};
}

// What one stat tells of the path (`at` a folder that `name` is relative to, or AT_FDCWD).
PathLook Stat(const std::string& path, int at, const char* name) {
  struct stat status {};
  if (::fstatat(at, name, &status, 0) != 0) return {Kind::Unreachable, errno};
  return Found(path, S_ISDIR(status.st_mode));
}

PathLook Stat(const std::string& path) { return Stat(path, AT_FDCWD, path.c_str()); }

// Where the last part of a path starts, or kNone when the path has no last part that a
// folder's listing shows (".", "..", a path that ends in a slash).
std::size_t NameStart(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return kNone;
  const std::string_view name = path.substr(slash + 1);
  return name.empty() || name == "." || name == ".." ? kNone : slash + 1;
}

std::string_view FolderOf(std::string_view path, std::size_t nameStart) {
  return nameStart == 1 ? path.substr(0, 1) : path.substr(0, nameStart - 1);
}

struct CloseFolder {
  void operator()(DIR* folder) const { ::closedir(folder); }
};

constexpr int kUnlisted = -1;

// The paths of one folder (their indexes among the dropped paths), looked at through one
// read of the folder: each name once, however often it was dropped.
class FolderLook {
public:
  FolderLook(const std::vector<std::string>& paths, const std::vector<std::size_t>& members)
      : _paths(paths), _members(members), _nameOf(members.size()) {
    _names.reserve(members.size());
    _slots.reserve(members.size());
    for (std::size_t k = 0; k < members.size(); ++k) {
      const auto [name, added] = _names.try_emplace(Name(members[k]), _slots.size());
      _nameOf[k] = name->second;
      if (added) _slots.push_back(Slot{members[k], kUnlisted, false, {}});
    }
  }

  void Look(const std::string& folder, std::vector<PathLook>& looks) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const std::unique_ptr<DIR, CloseFolder> listing(descriptor < 0 ? nullptr : ::fdopendir(descriptor));
    if (!listing) {
      if (descriptor >= 0) ::close(descriptor);
      return Give(looks, [this](const Slot& slot) { return Stat(_paths[slot.path]); });
    }
    const int at = ::dirfd(listing.get());
    const auto stat = [&](const Slot& slot) { return Stat(_paths[slot.path], at, NameText(slot.path).c_str()); };
    Read(*listing);
    // A folder that can be read but not searched lists names that no stat reaches: the
    // first name listed is looked at, and must be reached.
    for (Slot& slot : _slots) {
      if (slot.type == kUnlisted) continue;
      slot.look = stat(slot);
      slot.looked = true;
      if (slot.look.kind == Kind::Unreachable) return Give(looks, stat);
      break;
    }
    Give(looks, [&](const Slot& slot) -> PathLook {
      if (slot.looked) return slot.look;
      if (slot.type == DT_DIR) return {Kind::Folder};
      if (slot.type == DT_REG) return Found(_paths[slot.path], false);
      // A link, an entry of an unknown type, or a name not listed: not there, or spelt
      // otherwise where the folder folds names, or past the read's bound.
      return stat(slot);
    });
  }

private:
  struct Slot {
    std::size_t path;  // the first path of the name
    int type;          // the type of its entry, as listed
    bool looked;
    PathLook look;
  };

  std::string_view Name(std::size_t path) const {
    const std::string_view whole(_paths[path]);
    return whole.substr(whole.rfind('/') + 1);
  }
  std::string NameText(std::size_t path) const { return std::string(Name(path)); }

  // Reads the folder's entries until each name is found, the folder ends, or the bound is
  // met.
  void Read(DIR& folder) {
    const std::size_t bound = kEntriesForEachPath * _members.size() + kMoreEntries;
    std::size_t found = 0;
    for (std::size_t read = 0; read < bound && found < _slots.size(); ++read) {
      const dirent* entry = ::readdir(&folder);
      if (!entry) return;
      const auto name = _names.find(entry->d_name);
      if (name == _names.end() || _slots[name->second].type != kUnlisted) continue;
      _slots[name->second].type = entry->d_type;
      ++found;
    }
  }

  template <class How>
  void Give(std::vector<PathLook>& looks, const How& how) {
    std::vector<PathLook> bySlot;
    bySlot.reserve(_slots.size());
    for (const Slot& slot : _slots) bySlot.push_back(how(slot));
    for (std::size_t k = 0; k < _members.size(); ++k) looks[_members[k]] = bySlot[_nameOf[k]];
  }

  const std::vector<std::string>& _paths;
  const std::vector<std::size_t>& _members;
  std::unordered_map<std::string_view, std::size_t> _names;  // each name's slot
  std::vector<std::size_t> _nameOf;                          // each member's name
  std::vector<Slot> _slots;                                  // by name
};

}  // namespace

std::vector<PathLook> LookAt(const std::vector<std::string>& paths, std::size_t listedFrom) {
  std::vector<PathLook> looks(paths.size());
  std::unordered_map<std::string_view, std::vector<std::size_t>> folders;
  std::vector<std::size_t>* last = nullptr;  // the folder of the path before, which the next one mostly shares
  std::string_view lastFolder;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    const std::string& path = paths[i];
    // A name with a NUL byte names no file: the system would read it as a shorter one.
    if (path.find('\0') != std::string::npos) {
      looks[i] = {Kind::Unreachable, ENOENT};
      continue;
    }
    const std::size_t nameStart = NameStart(path);
    if (nameStart == kNone) {
      looks[i] = Stat(path);
      continue;
    }
    const std::string_view folder = FolderOf(path, nameStart);
    if (!last || folder != lastFolder) {
      last = &folders[folder];
      lastFolder = folder;
    }
    last->push_back(i);
  }
  std::vector<std::pair<std::string, const std::vector<std::size_t>*>> listed;
  std::size_t listedPaths = 0;
  for (const auto& [folder, members] : folders) {
    if (members.size() < listedFrom) {
      for (const std::size_t i : members) looks[i] = Stat(paths[i]);
      continue;
    }
    listed.emplace_back(folder, &members);
    listedPaths += members.size();
  }
  // The folders of a large drop are read side by side, each on a thread: a read waits on
  // the system, not on the others. Each thread gives the looks of its own folders' paths.
  std::atomic<std::size_t> next = 0;
  const auto read = [&] {
    for (std::size_t k = next++; k < listed.size(); k = next++)
      FolderLook(paths, *listed[k].second).Look(listed[k].first, looks);
  };
  const std::size_t threads =
      listedPaths < kThreadedFrom
          ? 1
          : std::min<std::size_t>({listed.size(), std::thread::hardware_concurrency(), kThreads});
  std::vector<std::jthread> helpers;
  for (std::size_t i = 1; i < threads; ++i) helpers.emplace_back(read);
  read();
  return looks;
}

}  // namespace velbatch
