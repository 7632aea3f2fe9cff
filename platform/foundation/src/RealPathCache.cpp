// The cache of real paths that a host holds open for one export.
// SPDX-License-Identifier: Apache-2.0
#include "velsim/standin/RealPathCache.h"

#include "RealPathResolution.h"

namespace velsim::standin {

namespace {

VELUnicodeString Resolved(std::string_view path) {
  return VELUnicodeString(ResolveRealPath(std::string(path)).c_str());
}

}  // namespace

void RealPathCache::Close() noexcept {
  if (_opens == 0) return;
  if (--_opens == 0) _resolved.clear();
}

void RealPathCache::Reset() noexcept {
  _opens = 0;
  _resolved.clear();
}

VELUnicodeString RealPathCache::Resolve(std::string_view path) {
  if (_opens == 0) return Resolved(path);
  if (const auto found = _resolved.find(path); found != _resolved.end()) return found->second;
  return _resolved.emplace(std::string(path), Resolved(path)).first->second;
}

}  // namespace velsim::standin
