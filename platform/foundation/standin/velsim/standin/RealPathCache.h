// The real paths resolved while a host holds the cache open: each distinct path is then
// resolved once, for the length of one export, and nothing resolved outside it is kept.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "VELFoundationExport.h"
#include "VELUnicodeString.h"
#include "velsim/standin/TextHash.h"

namespace velsim::standin {

class VELFOUNDATION_API RealPathCache {
public:
  // Opens the cache; opens nest, and the last Close forgets every resolution, so that a
  // path resolved before the outermost Open is asked again after it. A Close without an
  // Open does nothing.
  void Open() noexcept { ++_opens; }
  void Close() noexcept;
  // Closed and empty, whatever was open: a new session.
  void Reset() noexcept;

  // The real form of the path, null when it has none (ResolveRealPath): asked of the
  // system, or, while the cache is open, kept from the first time the same text was asked.
  VELUnicodeString Resolve(std::string_view path);
  // The same for a Unicode string: while the cache is open, a string that shares its
  // text with one of the last two asked (the rows of a job share their directories) is
  // answered without looking its text up.
  VELUnicodeString Resolve(const VELUnicodeString& path);

private:
  // A path asked while the cache is open and its real form; the path is held, so that
  // its text stays where it is while it is compared by where it is.
  struct Asked {
    VELUnicodeString path, real;
  };
  void Forget() noexcept;

  Asked _recent[2];
  int _opens = 0;
  std::unordered_map<std::string, VELUnicodeString, TextHash, std::equal_to<>> _resolved;
};

}  // namespace velsim::standin
