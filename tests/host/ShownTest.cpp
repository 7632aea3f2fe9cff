// Texts quoted in messages: control characters and stray bytes escaped, long words cut.
// SPDX-License-Identifier: Apache-2.0
#include "base/Shown.h"

#include <gtest/gtest.h>

namespace velbatch {
namespace {

struct Escape {
  const char* name;
  std::string text;
  std::string shown;
  // GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
  // struct's raw bytes.
  friend void PrintTo(const Escape& param, std::ostream* os) { *os << param.name; }
};

class ShownEscaped : public ::testing::TestWithParam<Escape> {};

TEST_P(ShownEscaped, WritesControlsAndStrayBytesAsHex) { EXPECT_EQ(Escaped(GetParam().text), GetParam().shown); }

INSTANTIATE_TEST_SUITE_P(Cases, ShownEscaped,
                         ::testing::Values(Escape{"Plain", "caf\xC3\xA9 図面 a b", "caf\xC3\xA9 図面 a b"},
                                           Escape{"EscapeAndBell", "\x1B[31mred\a", "\\x1B[31mred\\x07"},
                                           Escape{"CarriageReturnAndLineBreak", "a\rb\nc", "a\\x0Db\\x0Ac"},
                                           Escape{"DeleteAndC1", "a\x7F\xC2\x9B", "a\\x7F\\xC2\\x9B"},
                                           Escape{"StrayBytes", "/t/\xFF/\xC3(", "/t/\\xFF/\\xC3("},
                                           Escape{"CutCharacterAtTheEnd", "ab\xE2\x82", "ab\\xE2\\x82"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The flag spares only the line break; the escape character beside it still becomes hex.
TEST(Shown, KeepsLineBreaksWhenAsked) { EXPECT_EQ(Escaped("a\nb\x1B", true), "a\nb\\x1B"); }

TEST(Shown, CutsEveryLongWordWhereverItIsQuoted) {
  const std::string word(10'000, 'w'), shortWord = "short";
  const std::string message = WithWordsCut("'" + word + "' and '" + shortWord + "' and " + word, {word, shortWord});
  const std::string cut = std::string(kShownWordLimit, 'w') + "... (10000 bytes in all)";
  EXPECT_EQ(message, "'" + cut + "' and 'short' and " + cut);
}

TEST(Shown, CutsALongWordAtTheEndOfACharacter) {
  std::string wide = "x";
  // The text is 1 + 200 * 2 = 401 bytes. Because of the leading x, each two-byte character ends at
  // an odd length, so a cut at the even limit of 300 would split one.
  for (int i = 0; i < 200; ++i) wide += "\xC3\xA9";
  const std::string message = WithWordsCut(wide, {wide});
  EXPECT_TRUE(IsUtf8(message)) << "no character is cut in two";
  EXPECT_EQ(message.find("..."), kShownWordLimit - 1) << "299 bytes: x and 149 characters of two bytes";
}

}  // namespace
}  // namespace velbatch
