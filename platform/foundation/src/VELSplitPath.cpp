// Path splitting into caller buffers of a fixed size, refusing what does not fit.
#include "VELSplitPath.h"

#include <cstring>
#include <string_view>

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

}  // namespace

int VELSplitPath(const char* path, char* directory, char* fileName) {
  if (!directory || !fileName) return -1;
  directory[0] = fileName[0] = '\0';
  if (!path) return -1;
  const std::string_view whole(path);
  const std::size_t separator = LastSeparator(whole);
  const std::string_view dirPart = separator == std::string_view::npos ? std::string_view() : whole.substr(0, separator);
  const std::string_view namePart = separator == std::string_view::npos ? whole : whole.substr(separator + 1);
  if (dirPart.size() >= VEL_SPLIT_PATH_BUFFER_SIZE || namePart.size() >= VEL_SPLIT_PATH_BUFFER_SIZE) return -1;
  CopyPart(dirPart, directory);
  CopyPart(namePart, fileName);
  return 0;
}
