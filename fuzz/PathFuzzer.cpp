// Fuzzes the foundation's text services with any bytes: path splitting into the fixed
// buffers, and the Unicode string's conversions, lengths, concatenation and numbers.
// SPDX-License-Identifier: Apache-2.0
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

#include <fuzzer/FuzzedDataProvider.h>
#include <utf8.h>

#include "Require.h"
#include "VELSplitPath.h"
#include "VELUnicodeString.h"
#include "velsim/records/SplitPathLimit.h"
#include "velsim/records/StringAccess.h"

namespace {

using quondix::fuzz::Require;

std::string_view Bytes(const VELUnicodeString& text) {
  return {text.ConvertToChar(), static_cast<std::size_t>(velsim::StringAccess::ByteLength(text))};
}

// What a Unicode string must hold for these bytes: the same bytes when they are UTF-8,
// each invalid sequence replaced by U+FFFD otherwise.
std::string Repaired(std::string_view bytes) {
  if (utf8::is_valid(bytes.begin(), bytes.end())) return std::string(bytes);
  std::string repaired;
  utf8::replace_invalid(bytes.begin(), bytes.end(), std::back_inserter(repaired));
  return repaired;
}

// Where the directory part ends for a path whose last separator is at `separator`: the
// root keeps its separator ("/x" lies in "/", "Z:\\x" in "Z:\\").
std::size_t DirectoryEnd(std::string_view path, std::size_t separator) {
  return separator == 0 || (separator == 2 && path[1] == ':') ? separator + 1 : separator;
}

// A split either rejoins to the path, at its last separator, or leaves two empty texts
// because a part does not fit; the buffers are exactly as large as promised, so that a
// write past them is caught.
void CheckSplit(const std::string& bytes) {
  constexpr std::size_t size = velsim::kSplitPathBufferSize;
  const auto directory = std::make_unique<char[]>(size);
  const auto fileName = std::make_unique<char[]>(size);
  const std::string_view path(bytes.c_str());
  const auto separator = path.find_last_of("/\\");
  const std::size_t directorySize = separator == std::string_view::npos ? 0 : DirectoryEnd(path, separator);
  const std::size_t nameSize = separator == std::string_view::npos ? path.size() : path.size() - separator - 1;
  const bool fits = directorySize < size && nameSize < size;
  VELSplitPath(bytes.c_str(), directory.get(), fileName.get());
  const std::string_view dirPart(directory.get()), namePart(fileName.get());
  if (!fits) {
    Require(dirPart.empty() && namePart.empty(), "a path with a part too long leaves two empty texts");
    return;
  }
  Require(dirPart == path.substr(0, directorySize), "the directory part is the path up to its last separator");
  Require(namePart == path.substr(path.size() - nameSize), "the file name is the path after its last separator");
}

void CheckConversion(std::string_view bytes) {
  const VELUnicodeString text = velsim::StringAccess::FromBytes(bytes);
  const std::string expected = Repaired(bytes);
  Require(Bytes(text) == expected, "a Unicode string holds its bytes, invalid sequences replaced");
  Require(text.ConvertToChar()[expected.size()] == '\0', "the 8-bit text is zero-terminated");
  Require((text.IsNull() != 0) == expected.empty(), "only a string without text is null");
  Require(text.GetLengthInChar() == static_cast<int>(utf8::distance(expected.begin(), expected.end())),
          "the length in characters counts the code points");
  const std::string zeroTerminated(bytes.substr(0, bytes.find('\0')));
  Require(Bytes(VELUnicodeString(zeroTerminated.c_str())) == Repaired(zeroTerminated),
          "a string from 8-bit text reads up to the terminating zero");
  if (expected.find('\0') == std::string::npos)
    Require(velsim::StringAccess::Equal(text, VELUnicodeString(text.ConvertToChar())),
            "a string equals a string made from its own text");
}

void CheckConcatenation(std::string_view left, std::string_view right) {
  const VELUnicodeString a = velsim::StringAccess::FromBytes(left), b = velsim::StringAccess::FromBytes(right);
  const std::string joined = std::string(Bytes(a)) + std::string(Bytes(b));
  Require(Bytes(a + b) == joined, "two strings join byte for byte");
  const std::string rightText(Bytes(b).substr(0, Bytes(b).find('\0')));
  Require(Bytes(a + rightText.c_str()) == std::string(Bytes(a)) + rightText, "a string and a text join");
  const std::string leftText(Bytes(a).substr(0, Bytes(a).find('\0')));
  Require(Bytes(leftText.c_str() + b) == leftText + std::string(Bytes(b)), "a text and a string join");
}

// The fuzzer's own reading of a format that writes one int, as the C library reads it:
// plain text and "%%" around one conversion with flags, a width and a precision in digits.
const std::regex& OneIntegerFormat() {
  static const std::regex format(R"((?:[^%]|%%)*%[-+ 0]*([0-9]*)(?:\.([0-9]*))?[di](?:[^%]|%%)*)");
  return format;
}

// Whether a width or precision, in digits, is below 512, so that the C library's text for
// it is soon written: one of millions takes it a quarter of a second to pad.
bool Short(const std::string& digits) {
  std::size_t count = 0;
  for (const char digit : digits)
    count = std::min<std::size_t>(count * 10 + static_cast<std::size_t>(digit - '0'), 512);
  return count < 512;
}

// The text a format must give the number: the C library's, when the format writes one
// int in at most 255 bytes; none, and the format refused, otherwise.
std::optional<std::string> NumberText(int number, const std::string& format) {
  std::smatch counts;
  if (!std::regex_match(format, counts, OneIntegerFormat()) || !Short(counts[1]) || !Short(counts[2]))
    return std::nullopt;
  char text[1024];  // a format of 16 bytes and counts below 512 write less
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#endif
  const int written = std::snprintf(text, sizeof text, format.c_str(), number);
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
  Require(written >= 0 && static_cast<std::size_t>(written) < sizeof text, "the C library writes a short format");
  if (written > 255) return std::nullopt;
  return std::string(text, static_cast<std::size_t>(written));
}

// Any format, read as the 8-bit text it is up to its first zero: the number written as the
// C library writes it (as UTF-8, like every text of the string), or refused with the
// string unchanged.
void CheckNumber(int number, const std::string& bytes) {
  const std::string format = bytes.substr(0, bytes.find('\0'));
  VELUnicodeString text("before");
  const bool built = text.BuildFromNum(number, format.c_str()) == 0;
  const std::optional<std::string> expected = NumberText(number, format);
  if (!expected) {
    Require(!built && text == "before",
            "a format that does not write one number in 255 bytes is refused, the string unchanged");
    return;
  }
  Require(built, "a format that writes one number in 255 bytes is taken");
  Require(Bytes(text) == Repaired(*expected), "the number is written as the format says");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const int number = input.ConsumeIntegral<int>();
  const std::string format = input.ConsumeRandomLengthString(16);
  const std::string left = input.ConsumeRandomLengthString(600);
  const std::string right = input.ConsumeRemainingBytesAsString();
  CheckSplit(left);
  CheckSplit(right);
  CheckConversion(left);
  CheckConcatenation(left, right);
  CheckNumber(number, format);
  return 0;
}
