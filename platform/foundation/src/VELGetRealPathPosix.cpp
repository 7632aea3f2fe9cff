// Real-path resolution on POSIX: both separators accepted, realpath(3) does the rest.
#include <climits>
#include <cstdlib>

#include "RealPathResolution.h"

namespace velsim {

std::string ResolveRealPath(const std::string& path) {
  std::string native(path);
  for (char& c : native)
    if (c == '\\') c = '/';
  if (native.empty()) return {};
  // A buffer of our own: without one, realpath(3) (and a sanitizer's wrapper of it)
  // allocates PATH_MAX bytes for every call, and an export makes two calls a row.
  char real[PATH_MAX];
  return realpath(native.c_str(), real) ? std::string(real) : std::string();
}

}  // namespace velsim
