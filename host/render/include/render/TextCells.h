// The character cells that a text takes on a terminal's grid: what both drawings of the
// panel measure and cut texts by.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velbatch {

// One character as the user sees it (a grapheme: a letter with its combining marks, say):
// its UTF-8 bytes and the cells it takes, 2 for a wide East Asian one, 1 otherwise.
struct Glyph {
  std::string bytes;
  int cells;
};

// The graphemes of the text, in order; a byte that is no UTF-8 is a glyph of its own.
std::vector<Glyph> Glyphs(std::string_view text);
// The cells that the whole text takes.
int TextWidth(std::string_view text);

}  // namespace velbatch
