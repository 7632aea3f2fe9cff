// How BuildFromNum reads a format: one integer conversion among plain text, read once,
// and the text it gives a number, measured before a byte of it is written.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace velsim {

class NumberFormat {
public:
  // The format read: exactly one conversion "%d" or "%i", with the flags "-", "+", " " and
  // "0", a width and a precision written in digits, and otherwise plain text and "%%".
  // Nothing else: no other conversion, no length, no width or precision taken from an
  // argument, and no "#", which the C library leaves undefined for d and i.
  static std::optional<NumberFormat> Read(std::string_view format);

  // The bytes the format writes for the number, as the C library writes them.
  std::size_t Length(int number) const;
  // Writes those bytes, without a terminating zero, from `out` on; gives their end.
  char* Write(int number, char* out) const;

private:
  struct Layout;
  // Where the number's characters go in its field: sign, zeros, digits and padding.
  Layout LayOut(int number) const;

  std::string_view _before, _after;  // the plain text around the conversion, "%%" still doubled
  std::size_t _plainLength = 0;      // the bytes that text writes, each "%%" one
  std::size_t _width = 0;
  std::optional<std::size_t> _precision;
  char _sign = '\0';  // written before a number that is not negative: '+', ' ' or none
  bool _left = false, _zeros = false;
};

}  // namespace velsim
