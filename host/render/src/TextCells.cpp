// The width of a text, from its graphemes (which each system's file finds).
// SPDX-License-Identifier: Apache-2.0
#include "render/TextCells.h"

namespace velbatch {

int TextWidth(std::string_view text) {
  int width = 0;
  for (const Glyph& glyph : Glyphs(text)) width += glyph.cells;
  return width;
}

}  // namespace velbatch
