// The fuzzers' check of a message: it can be printed as it is, neither driving the
// terminal nor breaking the line it is printed on.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>
#include <string_view>

#include <utf8.h>

namespace quondix::fuzz {

// UTF-8 without a control character (C0, DEL, C1) but the line break.
inline bool Printable(std::string_view text) {
  if (!utf8::is_valid(text.begin(), text.end())) return false;
  for (const auto* at = text.begin(); at != text.end();) {
    const std::uint32_t c = utf8::next(at, text.end());
    if ((c < 0x20 && c != '\n') || (c >= 0x7f && c < 0xa0)) return false;
  }
  return true;
}

}  // namespace quondix::fuzz
