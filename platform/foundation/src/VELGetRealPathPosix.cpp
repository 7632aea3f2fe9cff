// Real-path resolution on POSIX: both separators accepted, realpath(3) does the rest.
// SPDX-License-Identifier: Apache-2.0
#include <climits>
#include <cstdlib>
#include <string_view>

#include <utf8.h>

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
  if (!realpath(native.c_str(), real)) return {};
  // Unicode text cannot hold a name that is not UTF-8, and a name with a character
  // replaced would be the name of another file: such a path has no real form.
  const std::string_view resolved(real);
  if (!utf8::is_valid(resolved.begin(), resolved.end())) return {};
  return std::string(resolved);
}

}  // namespace velsim
