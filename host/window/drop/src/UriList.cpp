// Reading a drag's text/uri-list into the bytes of the local files it names.
// SPDX-License-Identifier: Apache-2.0
#include "drop/UriList.h"

#include <algorithm>
#include <optional>

#include "base/Shown.h"

namespace velbatch {

namespace {

// Splits a dropped list into lines and turns each file URI into the bytes of a path. LocalPathsOf
// walks the lines in order, and LocalPath checks scheme, query, fragment and host before
// PercentDecoded runs on what is left. Decoding comes last so that an escaped %23 or %3F stays
// part of the name. One refused line fails the whole list.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Only text is folded, so lower must already be in lower case.
bool SameCaseAside(std::string_view text, std::string_view lower) {
  return text.size() == lower.size() &&
         std::equal(text.begin(), text.end(), lower.begin(), [](char a, char b) { return Lower(a) == b; });
}

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

std::string PercentDecoded(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t plain = 0; plain < text.size();) {
    const std::size_t percent = std::min(text.find('%', plain), text.size());
    bytes.append(text.substr(plain, percent - plain));
    if (percent == text.size()) break;
    // Both digits must lie inside the text: a name ending in "%4" keeps those two characters as
    // they are.
    const auto high = percent + 2 < text.size() ? HexDigit(text[percent + 1]) : std::nullopt;
    const auto low = high ? HexDigit(text[percent + 2]) : std::nullopt;
    // The search resumes right after the %, so "%%41" becomes "%A".
    if (!low) {  // a % of the name itself
      bytes += '%';
      plain = percent + 1;
      continue;
    }
    bytes += static_cast<char>(*high * 16 + *low);
    plain = percent + 3;
  }
  return bytes;
}

// The path of one URI, or nothing when it is not a local file's.
std::optional<std::string> LocalPath(std::string_view uri) {
  constexpr std::string_view kScheme = "file:";
  if (uri.size() < kScheme.size() || !SameCaseAside(uri.substr(0, kScheme.size()), kScheme)) return std::nullopt;
  std::string_view rest = uri.substr(kScheme.size());
  // Two plain searches: find_first_of would search its set once for each byte.
  if (rest.find('?') != std::string_view::npos || rest.find('#') != std::string_view::npos) return std::nullopt;
  if (rest.starts_with("//")) {
    // For "//localhost/a" end is 11, the host is the 9 characters from 2, and "/a" remains; "///a"
    // has an empty host.
    const std::size_t end = rest.find('/', 2);
    const std::string_view host = rest.substr(2, end == std::string_view::npos ? rest.size() : end - 2);
    if (!host.empty() && !SameCaseAside(host, "localhost")) return std::nullopt;
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
  }
  if (!rest.starts_with('/')) return std::nullopt;
  return PercentDecoded(rest);
}

}  // namespace

Result<std::vector<std::string>> LocalPathsOf(std::string_view uriList) {
  std::vector<std::string> paths;
  while (!uriList.empty()) {
    const std::size_t end = uriList.find('\n');
    std::string_view line = uriList.substr(0, end);
    // Without a last line break end is npos, and end + 1 would wrap to 0 and repeat the line for
    // ever.
    uriList = end == std::string_view::npos ? std::string_view() : uriList.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty() || line.starts_with('#')) continue;
    std::optional<std::string> path = LocalPath(line);
    if (!path) return Failure{Escaped(line) + " is not a local file"};
    paths.push_back(std::move(*path));
  }
  // Reached with no paths when the list is empty or holds only blank lines and # comments.
  if (paths.empty()) return Failure{"the list names no file"};
  return paths;
}

}  // namespace velbatch
