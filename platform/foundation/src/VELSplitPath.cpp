// Path splitting into the caller's buffers, refusing what does not fit.
// SPDX-License-Identifier: Apache-2.0
#include "VELSplitPath.h"

#include <cstring>
#include <string_view>

#include "velsim/records/SplitPathLimit.h"

namespace {

// Copies a part that is known to fit, with its terminating zero.
void CopyPart(std::string_view part, char* buffer) {
  if (!part.empty()) std::memcpy(buffer, part.data(), part.size());
  buffer[part.size()] = '\0';
}

// The position of the last '/' or '\\', or npos. One backward scan: find_last_of with a
// set searches the set once per character, which adds up over a job of many files.
std::size_t LastSeparator(std::string_view path) {
  for (std::size_t i = path.size(); i-- > 0;)
    if (path[i] == '/' || path[i] == '\\') return i;
  return std::string_view::npos;
}

// Where the directory part of a path ends when its last separator is at `separator`:
// before it, except at the root, which keeps its separator. "/x" lies in "/" and
// "Z:\x" in "Z:\"; "Z:" alone would name the drive's current directory.
std::size_t DirectoryEnd(std::string_view path, std::size_t separator) {
  const bool driveRoot = separator == 2 && path[1] == ':';
  return separator == 0 || driveRoot ? separator + 1 : separator;
}

}  // namespace

void VELSplitPath(const char* path, char* directory, char* fileName) {
  if (!directory || !fileName) return;
  directory[0] = fileName[0] = '\0';
  if (!path) return;
  const std::string_view whole(path);
  const std::size_t separator = LastSeparator(whole);
  const bool none = separator == std::string_view::npos;
  const std::string_view dirPart = none ? std::string_view() : whole.substr(0, DirectoryEnd(whole, separator));
  const std::string_view namePart = none ? whole : whole.substr(separator + 1);
  if (dirPart.size() >= velsim::kSplitPathBufferSize || namePart.size() >= velsim::kSplitPathBufferSize) return;
  CopyPart(dirPart, directory);
  CopyPart(namePart, fileName);
}
