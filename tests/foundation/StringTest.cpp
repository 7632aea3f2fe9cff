// The Unicode string: UTF-8 kept byte for byte, conversions, numbers, equality.
// SPDX-License-Identifier: Apache-2.0
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "VELListValVELUnicodeString.h"
#include "VELUnicodeString.h"
#include "velsim/records/StringAccess.h"

namespace {

// Pins the string's behaviour as callers see it through ConvertToChar, IsNull, the operators and
// BuildFromNum, then the list that holds such strings. Text enters as 8-bit characters, is
// repaired where it is not UTF-8, and comes back as UTF-8. A number format that is refused returns
// -1 and leaves the string's former text in place, which the tables check by starting from a known
// word.
TEST(UnicodeString, NullUntilItHoldsText) {
  EXPECT_TRUE(VELUnicodeString().IsNull());
  EXPECT_TRUE(VELUnicodeString("").IsNull());
  EXPECT_TRUE(VELUnicodeString(static_cast<const char*>(nullptr)).IsNull());
  EXPECT_FALSE(VELUnicodeString("x").IsNull());
  // A null string still converts to an empty text, not to a null pointer, which EXPECT_STREQ would
  // tell apart.
  EXPECT_STREQ(VELUnicodeString().ConvertToChar(), "");
}

TEST(UnicodeString, KeepsUtf8ByteForByteAndCountsCharacters) {
  const std::string text = "Ré/Мир/日本";
  const VELUnicodeString string(text.c_str());
  EXPECT_EQ(std::string(string.ConvertToChar()), text);
  // Two letters, three Cyrillic, two Japanese and two slashes make 9 characters, against 17 bytes
  // (3 + 6 + 6 + 2).
  EXPECT_EQ(string.GetLengthInChar(), 9);
  EXPECT_EQ(velsim::StringAccess::ByteLength(string), static_cast<int>(text.size()));
}

TEST(UnicodeString, ReplacesBytesThatAreNotUtf8) {
  // The literal is split because b is a hex digit and would otherwise join the escape before it.
  const VELUnicodeString string(
      "a\xff"
      "b");
  EXPECT_STREQ(string.ConvertToChar(),
               "a\xEF\xBF\xBD"
               "b");
}

TEST(UnicodeString, ConversionStaysValidAcrossFurtherConversions) {
  const VELUnicodeString string("C:\\converted");
  const char* first = string.ConvertToChar();
  const char* second = string.ConvertToChar();
  // The pointers themselves are compared: a second conversion must not move the text that an
  // earlier caller still holds.
  EXPECT_EQ(first, second);
  EXPECT_STREQ(first, "C:\\converted");
}

TEST(UnicodeString, CopiesAreIndependentValues) {
  VELUnicodeString original("one");
  const VELUnicodeString copy = original;
  original = "two";
  EXPECT_TRUE(copy == "one");
  EXPECT_TRUE(original == "two");
}

TEST(UnicodeString, ConcatenatesInEveryForm) {
  const VELUnicodeString dir("C:\\a");
  EXPECT_TRUE(dir + "\\" == "C:\\a\\");
  EXPECT_TRUE(dir + VELUnicodeString("b") == "C:\\ab");
  EXPECT_TRUE("x" + dir == "xC:\\a");
  EXPECT_TRUE(VELUnicodeString() + VELUnicodeString() == "");
  EXPECT_TRUE(VELUnicodeString() + "b" == "b");
  EXPECT_TRUE("x" + VELUnicodeString() == "x");
  // 8-bit text that is not UTF-8 is repaired before it joins, on either side.
  EXPECT_TRUE(dir + "\xff" == "C:\\a\xEF\xBF\xBD");
  EXPECT_TRUE("\xff" + dir ==
              "\xEF\xBF\xBD"
              "C:\\a");
}

TEST(UnicodeString, EqualityIsWholeText) {
  EXPECT_TRUE(VELUnicodeString("STEP") == "STEP");
  EXPECT_FALSE(VELUnicodeString("STEPX") == "STEP");
  // A prefix is tried on either side, so a comparison that stops at the shorter text fails here.
  EXPECT_FALSE(VELUnicodeString("STEP") == "STEPX");
  EXPECT_FALSE(VELUnicodeString("STEP") == nullptr);
}

TEST(UnicodeString, BuildsNumbersOnlyFromOneIntegerConversion) {
  struct Case {
    const char* format;
    int number;
    int result;
    const char* text;
  };
  // The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int. In
  // "%-+8.4d" the precision makes -7 into -0007, and the width of 8 adds three blanks on the
  // right; in "%08.3d" the precision cancels the zero flag, so blanks fill the width.
  const Case cases[] = {
      {"%d", 12, 0, "12"},
      {"%d", 1, 0, "1"},
      {"%d", -2147483647 - 1, 0, "-2147483648"},
      {"%i", -3, 0, "-3"},
      {"n%d%%", 7, 0, "n7%"},
      {"%05d", 42, 0, "00042"},
      {"%s", 1, -1, "unchanged"},
      {"%d%d", 1, -1, "unchanged"},
      {"plain", 1, -1, "unchanged"},
      {"%", 1, -1, "unchanged"},
      {"%n", 1, -1, "unchanged"},
      // Flags, a width and a precision, as the C library writes them.
      {"[%-5d]", 42, 0, "[42   ]"},
      {"% 05d", 42, 0, " 0042"},
      {"%+d", 0, 0, "+0"},
      {"%-+8.4d", -7, 0, "-0007   "},
      {"%08.3d", 5, 0, "     005"},
      {"%.0d", 0, 0, ""},
      {"%.d|", 0, 0, "|"},
      {"%#d", 1, -1, "unchanged"},  // undefined for d and i
      {"%*d", 1, -1, "unchanged"},
      {"%ld", 1, -1, "unchanged"},
  };
  for (const Case& c : cases) {
    VELUnicodeString string("unchanged");
    EXPECT_EQ(string.BuildFromNum(c.number, c.format), c.result) << c.format;
    EXPECT_STREQ(string.ConvertToChar(), c.text) << c.format;
  }
  VELUnicodeString string("unchanged");
  EXPECT_EQ(string.BuildFromNum(1, nullptr), -1);
}

// A number's text takes at most 255 bytes; a width or precision that asks for more is
// refused, however large.
TEST(UnicodeString, RefusesANumberLongerThanItsTextCanHold) {
  struct Case {
    const char* format;
    int number;
    std::size_t length;  // 0: refused
  };
  // The limit counts the whole text, not just the number: "x%254d" gives 1 + 254 = 255 and passes,
  // while "%.255d" of -1 needs 255 digits and a sign, 256, and is refused. The longest width
  // overflows even a 64-bit integer, so reading it must not wrap round to a small one.
  const Case cases[] = {
      {"%255d", 1, 255},
      {"%256d", 1, 0},
      {"x%254d", 1, 255},
      {"%%%254d", 1, 255},
      {"%.255d", 1, 255},
      {"%.255d", -1, 0},
      {"%+.254d", 1, 255},
      {"%-255i", 1, 255},
      {"%99999999d", 5, 0},
      {"%.99999999d", 5, 0},
      {"%99999999999999999999999d", 5, 0},
  };
  for (const Case& c : cases) {
    VELUnicodeString string("unchanged");
    EXPECT_EQ(string.BuildFromNum(c.number, c.format), c.length ? 0 : -1) << c.format;
    // A refused format leaves "unchanged", which is 9 characters long.
    EXPECT_EQ(std::strlen(string.ConvertToChar()), c.length ? c.length : 9) << c.format;
  }
}

TEST(ListVal, IsIndexedFromOne) {
  VELListValVELUnicodeString list;
  list.Append("a");
  list.Append("b");
  EXPECT_EQ(list.Size(), 2);
  EXPECT_TRUE(list[1] == "a");
  EXPECT_TRUE(list[2] == "b");
  // Index 0 and Size() + 1 are the nearest misses on each side. A death test runs its statement in
  // a child process, so the list here outlives both.
  EXPECT_DEATH(list[0], "outside 1..2");
  EXPECT_DEATH(list[3], "outside 1..2");
}

}  // namespace
