// Graphemes and their cells on Windows, from the system's own character types: Debian
// has no utf8proc for this build. A non-spacing mark joins the character before it;
// ideographs, kana and full-width forms take two cells (Hangul, which the system types
// as letters only, one).
// SPDX-License-Identifier: Apache-2.0
#include <windows.h>

#include <utf8.h>

#include <iterator>
#include <string>

#include "render/TextCells.h"

namespace velbatch {

namespace {

// The type of one character, given as its UTF-16 units (a surrogate pair's first says).
WORD CharacterType(const std::wstring& units) {
  WORD types[2] = {};
  if (!GetStringTypeW(CT_CTYPE3, units.c_str(), static_cast<int>(units.size()), types)) return 0;
  return types[0];
}

}  // namespace

std::vector<Glyph> Glyphs(std::string_view text) {
  std::vector<Glyph> glyphs;
  std::string_view::const_iterator at = text.begin();
  while (at != text.end()) {
    const std::string_view::const_iterator start = at;
    std::wstring units;
    try {
      utf8::next(at, text.end());
      utf8::utf8to16(start, at, std::back_inserter(units));
    } catch (const utf8::exception&) {
      at = start + 1;  // never met in a toolkit text, which is UTF-8 throughout
      units = L"\xFFFD";
    }
    const WORD type = CharacterType(units);
    // The system calls a letter that carries a mark (é) non-spacing too, but a letter.
    if (!glyphs.empty() && (type & C3_NONSPACING) && !(type & C3_ALPHA)) {
      glyphs.back().bytes.append(start, at);
      continue;
    }
    const bool wide = (type & (C3_FULLWIDTH | C3_IDEOGRAPH | C3_HIRAGANA | C3_KATAKANA)) && !(type & C3_HALFWIDTH);
    glyphs.push_back({std::string(start, at), wide ? 2 : 1});
  }
  return glyphs;
}

}  // namespace velbatch
