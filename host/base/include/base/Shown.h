// Texts as velbatch shows them in its messages: a word, a path or a catalog text can
// neither drive the terminal nor flood it.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velbatch {

// The most of a word that a message quotes.
constexpr std::size_t kShownWordLimit = 300;

// True when the text is UTF-8.
bool IsUtf8(std::string_view text);

// The text with every control character (C0, DEL, C1) and every byte that is not part of
// a UTF-8 character written as \xHH; a line break is kept when `keepLineBreaks`.
std::string Escaped(std::string_view text, bool keepLineBreaks = false);

// The message with each of the words longer than kShownWordLimit cut short wherever it
// is quoted: its first characters, then "..." and its size.
std::string WithWordsCut(std::string message, const std::vector<std::string>& words);

}  // namespace velbatch
