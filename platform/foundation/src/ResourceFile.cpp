// The resource-file reader: "key = text" lines, comments, escapes; strict, all or nothing.
// SPDX-License-Identifier: Apache-2.0
#include "velsim/records/ResourceFile.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include <utf8.h>

#include "velsim/records/Utf8Paths.h"

namespace velsim {

std::string ResourceError::Describe() const {
  if (line == 0) return file + ": " + reason;
  return file + ":" + std::to_string(line) + ": " + reason;
}

namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool IsKeyCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '-';
}

// Decodes the escapes of a text: \\, \n, \t and \s (a blank, for leading blanks).
// Returns the reason when the text holds any other escape.
std::string Unescape(std::string_view text, std::string& out) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (++i == text.size()) return "a backslash ends the text; write \\\\ for a backslash";
    switch (text[i]) {
      case '\\': out += '\\'; break;
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 's': out += ' '; break;
      default: return std::string("unknown escape \\") + text[i] + "; use \\\\, \\n, \\t or \\s";
    }
  }
  return {};
}

struct LineParser {
  const std::string& file;
  ResourceTexts texts;
  std::map<std::string, int, std::less<>> firstLine;

  // Reads one line into texts; returns the reason when the line is malformed.
  std::string Parse(std::string_view line, int number) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::string_view content = Trim(line);
    if (content.empty() || content.front() == '#') return {};
    const auto equals = content.find('=');
    if (equals == std::string_view::npos) return "expected 'key = text'";
    const std::string_view key = Trim(content.substr(0, equals));
    if (key.empty()) return "a key is missing before '='";
    for (char c : key)
      if (!IsKeyCharacter(c))
        return "the key '" + std::string(key) + "' may hold only letters, digits, '_', '.' and '-'";
    if (const auto seen = firstLine.find(key); seen != firstLine.end())
      return "the key '" + std::string(key) + "' is defined twice (first on line " + std::to_string(seen->second) + ")";
    std::string text;
    if (std::string reason = Unescape(Trim(content.substr(equals + 1)), text); !reason.empty()) return reason;
    firstLine.emplace(std::string(key), number);
    texts.emplace(std::string(key), std::move(text));
    return {};
  }
};

}  // namespace

ResourceParse ParseResourceText(std::string_view content, const std::string& file) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (content.starts_with(kByteOrderMark)) content.remove_prefix(kByteOrderMark.size());
  LineParser parser{file, {}, {}};
  int number = 0;
  std::size_t start = 0;
  while (start <= content.size()) {
    const std::size_t end = std::min(content.find('\n', start), content.size());
    const std::string_view line = content.substr(start, end - start);
    ++number;
    std::string reason;
    if (line.find('\0') != std::string_view::npos) reason = "the line holds a NUL byte";
    else if (!utf8::is_valid(line.begin(), line.end())) reason = "the line is not valid UTF-8";
    else reason = parser.Parse(line, number);
    if (!reason.empty()) return ResourceError{file, number, std::move(reason)};
    start = end + 1;
  }
  return std::move(parser.texts);
}

ResourceParse ReadResourceFile(const std::string& path) {
  // Through the path type: a narrow name would go through Windows' code page.
  const std::filesystem::path file = PathFromUtf8(path);
  // Only a regular file is opened: a directory would read as an empty file, and a pipe
  // would wait for a writer for ever.
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  // A directory on the way that cannot be searched, a loop of links or a name too long
  // hides whether the file is there: the reason is the system's.
  if (status.type() == std::filesystem::file_type::none)
    return ResourceError{path, 0, "cannot be looked at: " + error.message()};
  if (!std::filesystem::exists(status)) return ResourceError{path, 0, "does not exist"};
  if (std::filesystem::is_directory(status)) return ResourceError{path, 0, "is a directory, not a resource file"};
  if (!std::filesystem::is_regular_file(status))
    return ResourceError{path, 0, "is not a regular file (a device, a pipe or a socket), so it is not read"};
  errno = 0;
  std::ifstream in(file, std::ios::binary);
  // The stream keeps the system's reason in errno (too many open files, say).
  if (!in) return ResourceError{path, 0, "cannot be opened: " + std::generic_category().message(errno)};
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) return ResourceError{path, 0, "cannot be read"};
  return ParseResourceText(content.str(), path);
}

}  // namespace velsim
