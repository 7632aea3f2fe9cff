// Escaping and cutting the texts that messages quote.
// SPDX-License-Identifier: Apache-2.0
#include "base/Shown.h"

#include <cstdio>

#include <utf8.h>

namespace velbatch {

namespace {

// The bytes of the UTF-8 character that starts the text, or 0 when it starts with none.
std::size_t CharacterSize(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  // The lead byte alone sets the size to test. A stray continuation byte such as 0x80 is taken for
  // the start of two bytes, and the validity check then refuses it. The size is compared with the
  // text first, so that no iterator is formed past its end.
  const std::size_t size = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (size > text.size() || !utf8::is_valid(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(size))) return 0;
  return size;
}

bool IsControl(std::string_view character) {
  const auto first = static_cast<unsigned char>(character.front());
  if (character.size() == 1) return first < 0x20 || first == 0x7F;
  // U+0080 to U+009F are the bytes C2 80 to C2 9F; C2 A0, the no-break space, is no control.
  return first == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;  // U+0080 to U+009F
}

void AppendHex(std::string& out, std::string_view bytes) {
  for (const char byte : bytes) {
    char hex[5];
    // The cast keeps a byte above 0x7F from being widened as a negative number, which would print
    // more than two digits.
    std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(byte));
    out += hex;
  }
}

// The word's first characters, at most kShownWordLimit bytes, and what was left out.
std::string Cut(std::string_view word) {
  std::size_t end = 0;
  while (end < word.size()) {
    const std::size_t size = CharacterSize(word.substr(end));
    // Stops before a character that would pass the limit, so none is split: after 299 bytes, a
    // two-byte character is left out. A byte of no character counts as one, which keeps the loop
    // moving.
    if (end + std::max<std::size_t>(size, 1) > kShownWordLimit) break;
    end += std::max<std::size_t>(size, 1);
  }
  return std::string(word.substr(0, end)) + "... (" + std::to_string(word.size()) + " bytes in all)";
}

}  // namespace

bool IsUtf8(std::string_view text) { return utf8::is_valid(text.begin(), text.end()); }

std::string Escaped(std::string_view text, bool keepLineBreaks) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const std::size_t size = CharacterSize(text);
    const std::string_view character = text.substr(0, std::max<std::size_t>(size, 1));
    // A byte that starts no valid character is escaped alone, and reading resumes at the next
    // byte.
    if (size == 0 || (IsControl(character) && !(keepLineBreaks && character == "\n"))) AppendHex(out, character);
    else out += character;
    text.remove_prefix(character.size());
  }
  return out;
}

std::string WithWordsCut(std::string message, const std::vector<std::string>& words) {
  for (const std::string& word : words) {
    if (word.size() <= kShownWordLimit) continue;
    const std::string cut = Cut(word);
    // The search goes on after the inserted text, so what was cut is not searched again.
    for (auto at = message.find(word); at != std::string::npos; at = message.find(word, at + cut.size()))
      message.replace(at, word.size(), cut);
  }
  return message;
}

}  // namespace velbatch
