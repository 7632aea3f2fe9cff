// What the stand-in and its control surface read of the foundation's strings beyond the
// application's own interface: an identifier string's text, a Unicode string's bytes.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string_view>

#include "VELString.h"
#include "VELUnicodeString.h"

namespace velsim {

class StringAccess {
public:
  // The text, zero-terminated; valid until the string changes or dies.
  static const char* Text(const VELString& string) noexcept { return string._text.c_str(); }
  // A Unicode string of these bytes, which may hold zeros; a sequence that is not UTF-8
  // becomes U+FFFD.
  static VELUnicodeString FromBytes(std::string_view bytes) { return VELUnicodeString(bytes.data(), bytes.size()); }
  // The size of the string's UTF-8 text in bytes.
  static int ByteLength(const VELUnicodeString& string) noexcept { return string.GetLengthInByte(); }
  // Whether the two strings hold the same text, byte for byte.
  static bool Equal(const VELUnicodeString& left, const VELUnicodeString& right) noexcept {
    return (left == right) != 0;
  }
};

// The text of an identifier string: StringAccess::Text.
inline const char* TextOf(const VELString& string) noexcept { return StringAccess::Text(string); }

}  // namespace velsim
