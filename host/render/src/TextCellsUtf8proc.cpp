// Graphemes and their cells, from utf8proc's Unicode tables.
// SPDX-License-Identifier: Apache-2.0
#include <utf8proc.h>

#include <algorithm>

#include "render/TextCells.h"

namespace velbatch {

std::vector<Glyph> Glyphs(std::string_view text) {
  std::vector<Glyph> glyphs;
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  const auto size = static_cast<utf8proc_ssize_t>(text.size());
  utf8proc_int32_t previous = 0;
  utf8proc_int32_t state = 0;
  for (utf8proc_ssize_t at = 0; at < size;) {
    utf8proc_int32_t c = 0;
    utf8proc_ssize_t length = utf8proc_iterate(bytes + at, size - at, &c);
    if (length < 0) {  // never met in a toolkit text, which is UTF-8 throughout
      c = 0xFFFD;
      length = 1;
    }
    if (glyphs.empty() || utf8proc_grapheme_break_stateful(previous, c, &state))
      glyphs.push_back({{}, 1});  // even a mark with nothing to sit on takes its cell
    Glyph& glyph = glyphs.back();
    glyph.bytes.append(text.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(length)));
    glyph.cells = std::max(glyph.cells, utf8proc_charwidth(c));  // marks and joiners add none
    previous = c;
    at += length;
  }
  return glyphs;
}

}  // namespace velbatch
