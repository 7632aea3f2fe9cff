// Real-path resolution on POSIX: both separators accepted, realpath(3) does the rest.
#include <cstdlib>
#include <memory>

#include <utf8.h>

#include "RealPathResolution.h"

namespace velsim {

std::string ResolveRealPath(const std::string& path) {
  std::string native(path);
  for (char& c : native)
    if (c == '\\') c = '/';
  if (native.empty()) return {};
  std::unique_ptr<char, decltype(&std::free)> real(realpath(native.c_str(), nullptr), &std::free);
  // Unicode text cannot hold a name that is not UTF-8, and a name with a character
  // replaced would be the name of another file: such a path has no real form.
  if (!real || !utf8::is_valid(real.get(), real.get() + std::char_traits<char>::length(real.get()))) return {};
  return std::string(real.get());
}

}  // namespace velsim
