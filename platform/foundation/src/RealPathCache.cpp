// The cache of real paths that a host holds open for one export.
#include "velsim/standin/RealPathCache.h"

#include <string_view>

#include "RealPathResolution.h"

namespace velsim::standin {

namespace {

VELUnicodeString Resolved(const char* path) { return VELUnicodeString(ResolveRealPath(path).c_str()); }

}  // namespace

void RealPathCache::Close() noexcept {
  if (_opens == 0) return;
  if (--_opens == 0) _resolved.clear();
}

void RealPathCache::Reset() noexcept {
  _opens = 0;
  _resolved.clear();
}

VELUnicodeString RealPathCache::Resolve(const char* path) {
  if (_opens == 0) return Resolved(path);
  if (const auto found = _resolved.find(std::string_view(path)); found != _resolved.end()) return found->second;
  return _resolved.emplace(path, Resolved(path)).first->second;
}

}  // namespace velsim::standin
