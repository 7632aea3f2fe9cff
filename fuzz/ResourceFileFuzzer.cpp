// Fuzzes the resource-file parser with any bytes: a file is read whole or refused at its
// first fault, with the line and a reason; never half-read.
// SPDX-License-Identifier: Apache-2.0
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Require.h"
#include "velsim/records/ResourceFile.h"

namespace {

using quondix::fuzz::Require;

std::vector<std::string_view> Lines(std::string_view content) {
  std::vector<std::string_view> lines;
  for (std::size_t start = 0; start <= content.size();) {
    const std::size_t end = std::min(content.find('\n', start), content.size());
    lines.push_back(content.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// A line that must give one text: neither blank nor a comment.
bool HoldsEntry(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const auto first = line.find_first_not_of(" \t");
  return first != std::string_view::npos && line[first] != '#';
}

// The content up to the line before `line` (counted from 1).
std::string_view Before(std::string_view content, int line) {
  std::size_t end = 0;
  for (int n = 1; n < line; ++n) end = content.find('\n', end) + 1;
  return content.substr(0, end == 0 ? 0 : end - 1);
}

// A file read holds one text per entry line, each the text that line gives on its own;
// a byte-order mark at the start belongs to no line.
void CheckRead(std::string_view content, const velsim::ResourceTexts& texts) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (content.starts_with(kByteOrderMark)) content.remove_prefix(kByteOrderMark.size());
  std::size_t entries = 0;
  for (std::string_view line : Lines(content)) {
    if (!HoldsEntry(line)) continue;
    ++entries;
    const velsim::ResourceParse alone = velsim::ParseResourceText(line, "fuzz");
    Require(alone && alone->size() == 1, "an entry line of a file read is sound on its own");
    const auto found = texts.find(alone->begin()->first);
    Require(found != texts.end() && found->second == alone->begin()->second,
            "each entry line gives its text to the file");
  }
  Require(texts.size() == entries, "a file read holds one text per entry line");
}

void CheckRefused(std::string_view content, const velsim::ResourceError& error) {
  const int lines = static_cast<int>(Lines(content).size());
  Require(error.line >= 1 && error.line <= lines, "a refusal names a line of the file");
  Require(!error.reason.empty(), "a refusal gives its reason");
  Require(error.file == "fuzz", "a refusal names the file");
  if (error.line == 1) return;
  // Refused at its first fault: every line before the one named is sound.
  const velsim::ResourceParse prefix = velsim::ParseResourceText(Before(content, error.line), "fuzz");
  Require(static_cast<bool>(prefix), "the lines before a refused one are sound");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view content(reinterpret_cast<const char*>(data), size);
  const velsim::ResourceParse parse = velsim::ParseResourceText(content, "fuzz");
  if (parse) CheckRead(content, *parse);
  else CheckRefused(content, parse.Fault());
  return 0;
}
