// The cells of a text: a grapheme is cut into nothing, wide East Asian characters take
// two cells, combining marks none of their own.
// SPDX-License-Identifier: Apache-2.0
#include "render/TextCells.h"

#include <gtest/gtest.h>

namespace velbatch {
namespace {

TEST(TextCells, GivesEachGraphemeItsCells) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::pair<std::string, int>> glyphs;
  };
  const Case cases[] = {
      {"narrow", "ab", {{"a", 1}, {"b", 1}}},
      {"combining acute on its letter", "e\xCC\x81x", {{"e\xCC\x81", 1}, {"x", 1}}},
      {"ideographs and kana", "図面ファ", {{"図", 2}, {"面", 2}, {"フ", 2}, {"ァ", 2}}},
      {"full-width punctuation", "：（", {{"：", 2}, {"（", 2}}},
      {"half-width kana", "ｶﾀ", {{"ｶ", 1}, {"ﾀ", 1}}},
      {"a byte that is no UTF-8", "a\xff", {{"a", 1}, {"\xff", 1}}},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<std::string, int>> glyphs;
    for (const Glyph& glyph : Glyphs(c.text)) glyphs.emplace_back(glyph.bytes, glyph.cells);
    EXPECT_EQ(glyphs, c.glyphs) << c.name;
  }
  EXPECT_EQ(TextWidth("Répertoire 出力先"), 17);
}

}  // namespace
}  // namespace velbatch
