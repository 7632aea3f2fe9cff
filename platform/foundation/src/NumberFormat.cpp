// A number's format read once, its text measured, then written as the C library writes it.
// SPDX-License-Identifier: Apache-2.0
#include "NumberFormat.h"

#include <algorithm>
#include <charconv>

namespace velsim {

namespace {

// Widths and precisions are counted up to this, far past any text a string is built from:
// a longer one reads as this long, so that no count overflows.
constexpr std::size_t kCountLimit = std::size_t{1} << 20;

// Where the first conversion of the text starts: a '%' that is not half of "%%"; npos when none does.
std::size_t ConversionIn(std::string_view text) {
  for (std::size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at + 2))
    if (at + 1 == text.size() || text[at + 1] != '%') return at;
  return std::string_view::npos;
}

// The bytes that plain text writes: every '%' of it is half of a "%%".
std::size_t PlainLength(std::string_view text) {
  return text.size() - static_cast<std::size_t>(std::count(text.begin(), text.end(), '%')) / 2;
}

char* WritePlain(std::string_view text, char* out) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    *out++ = text[at];
    if (text[at] == '%') ++at;  // "%%" writes one
  }
  return out;
}

std::size_t ReadCount(std::string_view text, std::size_t& at) {
  std::size_t count = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
    count = std::min(count * 10 + static_cast<std::size_t>(text[at] - '0'), kCountLimit);
  return count;
}

}  // namespace

std::optional<NumberFormat> NumberFormat::Read(std::string_view format) {
  const std::size_t percent = ConversionIn(format);
  if (percent == std::string_view::npos) return std::nullopt;
  NumberFormat read;
  read._before = format.substr(0, percent);
  std::size_t at = percent + 1;
  bool plus = false, space = false, zero = false;
  for (; at < format.size() && std::string_view("-+ 0").find(format[at]) != std::string_view::npos; ++at) {
    read._left |= format[at] == '-';
    plus |= format[at] == '+';
    space |= format[at] == ' ';
    zero |= format[at] == '0';
  }
  read._width = ReadCount(format, at);
  if (at < format.size() && format[at] == '.') read._precision = ReadCount(format, ++at);
  if (at == format.size() || (format[at] != 'd' && format[at] != 'i')) return std::nullopt;
  read._after = format.substr(at + 1);
  if (ConversionIn(read._after) != std::string_view::npos) return std::nullopt;
  read._plainLength = PlainLength(read._before) + PlainLength(read._after);
  read._sign = plus ? '+' : space ? ' ' : '\0';
  // The C library pads with zeros only a field justified right and without a precision.
  read._zeros = zero && !read._left && !read._precision;
  return read;
}

struct NumberFormat::Layout {
  char digits[10];  // the most an int has
  std::size_t digitCount, leadingZeros, padding;
  char sign;

  std::size_t FieldLength() const { return padding + (sign ? 1 : 0) + leadingZeros + digitCount; }
};

NumberFormat::Layout NumberFormat::LayOut(int number) const {
  Layout layout{};
  const unsigned magnitude = number < 0 ? 0u - static_cast<unsigned>(number) : static_cast<unsigned>(number);
  // Zero in a precision of none is written as no digit at all.
  if (magnitude != 0 || _precision != 0)
    layout.digitCount = static_cast<std::size_t>(
        std::to_chars(layout.digits, layout.digits + sizeof layout.digits, magnitude).ptr - layout.digits);
  layout.leadingZeros = _precision.value_or(0) > layout.digitCount ? *_precision - layout.digitCount : 0;
  layout.sign = number < 0 ? '-' : _sign;
  const std::size_t shown = layout.FieldLength();
  layout.padding = _width > shown ? _width - shown : 0;
  return layout;
}

std::size_t NumberFormat::Length(int number) const { return _plainLength + LayOut(number).FieldLength(); }

char* NumberFormat::Write(int number, char* out) const {
  const Layout layout = LayOut(number);
  out = WritePlain(_before, out);
  if (!_left && !_zeros) out = std::fill_n(out, layout.padding, ' ');
  if (layout.sign) *out++ = layout.sign;
  out = std::fill_n(out, layout.leadingZeros + (_zeros ? layout.padding : 0), '0');
  out = std::copy_n(layout.digits, layout.digitCount, out);
  if (_left) out = std::fill_n(out, layout.padding, ' ');
  return WritePlain(_after, out);
}

}  // namespace velsim
