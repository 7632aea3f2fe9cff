// The cache of real paths that a host holds open for one export.
// SPDX-License-Identifier: Apache-2.0
#include "velsim/standin/RealPathCache.h"

#include "RealPathResolution.h"

namespace velsim::standin {

namespace {

// Resolves real paths and remembers the answers while at least one open is outstanding; with none,
// each request goes to the system. A string is matched first against the last two asked, then by
// its text in _resolved.
VELUnicodeString Resolved(std::string_view path) {
  return VELUnicodeString(ResolveRealPath(std::string(path)).c_str());
}

}  // namespace

void RealPathCache::Forget() noexcept {
  _resolved.clear();
  for (Asked& asked : _recent) asked = {};
}

void RealPathCache::Close() noexcept {
  if (_opens == 0) return;
  if (--_opens == 0) Forget();
}

void RealPathCache::Reset() noexcept {
  _opens = 0;
  Forget();
}

VELUnicodeString RealPathCache::Resolve(const VELUnicodeString& path) {
  // A null path skips _recent, whose blank entries would match its pointer.
  if (_opens == 0 || path.IsNull()) return Resolve(std::string_view(path.ConvertToChar()));
  // Comparing pointers is enough: each entry's copy of the path shares its buffer, so that address
  // cannot be reused meanwhile.
  for (const Asked& asked : _recent)
    if (asked.path.ConvertToChar() == path.ConvertToChar()) return asked.real;
  VELUnicodeString real = Resolve(std::string_view(path.ConvertToChar()));
  _recent[1] = std::move(_recent[0]);
  _recent[0] = {path, real};
  return real;
}

VELUnicodeString RealPathCache::Resolve(std::string_view path) {
  if (_opens == 0) return Resolved(path);
  if (const auto found = _resolved.find(path); found != _resolved.end()) return found->second;
  return _resolved.emplace(std::string(path), Resolved(path)).first->second;
}

}  // namespace velsim::standin
