// What each dropped path names on disk, looked at once for each: a file the panel can take,
// a folder, or why neither.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace velbatch {

struct PathLook {
  enum class Kind {
    File,         // there, not a folder, and its name is UTF-8: the panel takes it as itself
    Folder,       // a folder, or a link to one
    NotUtf8,      // there, but its name is not UTF-8 (the panel's texts would turn it into another name)
    Unreachable,  // not there, or not to be reached: `error` says why (a name with a NUL byte names no file)
  };
  Kind kind = Kind::Unreachable;
  int error = 0;  // the system's error number, for Unreachable

  friend bool operator==(const PathLook&, const PathLook&) = default;
};

// The paths of a drop whose folder holds at least this many of them have it read once.
inline constexpr std::size_t kListedFrom = 64;

// What each path names, in order, as a stat of each would tell (links followed). Where at
// least `listedFrom` of the paths name entries of one folder, that folder is read once in
// place of a look at each (at most four entries read for each of its paths, and 1,024
// more), and only what the listing cannot tell is looked at: a link, an entry of an unknown
// type, a name not listed. Time in proportion to the paths.
std::vector<PathLook> LookAt(const std::vector<std::string>& paths, std::size_t listedFrom = kListedFrom);

}  // namespace velbatch
