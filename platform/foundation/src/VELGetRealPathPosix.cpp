// Real-path resolution on POSIX: both separators accepted, realpath(3) does the rest.
#include <cstdlib>
#include <memory>

#include "RealPathResolution.h"

namespace velsim {

std::string ResolveRealPath(const std::string& path) {
  std::string native(path);
  for (char& c : native)
    if (c == '\\') c = '/';
  if (native.empty()) return {};
  std::unique_ptr<char, decltype(&std::free)> real(realpath(native.c_str(), nullptr), &std::free);
  return real ? std::string(real.get()) : std::string();
}

}  // namespace velsim
