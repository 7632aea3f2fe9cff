// Chosen paths made absolute, each system as it reads them.
// SPDX-License-Identifier: Apache-2.0
#include "job/ChosenPath.h"

#include <optional>
#include <string_view>

#ifdef _WIN32
#include <cwctype>
#endif

#include "velsim/records/Utf8Paths.h"

namespace velbatch {

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
// \\?\ hands the rest of the path to the file system untouched: no "." or ".." taken,
// no "/" turned into a separator, no trailing dot dropped.
bool IsVerbatim(std::string_view word) { return word.starts_with("\\\\?\\"); }

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// The start of a Windows device path other than \\?\ in backslashes alone, if the word
// has one: \\.\ or \\?\ with a slash for any of its separators, and the object
// manager's \??\. Each names a device first and a file only through it (\\.\Z:\a names
// the file Z:\a, \\.\pipe\a a pipe), which a drive-relative reading would lose.
std::optional<std::string_view> DevicePathStart(std::string_view word) {
  if (word.size() < 4 || IsVerbatim(word) || !IsSeparator(word[0]) || !IsSeparator(word[3])) return std::nullopt;
  const bool device = IsSeparator(word[1]) && (word[2] == '.' || word[2] == '?');
  const bool object = word[1] == '?' && word[2] == '?';
  if (!device && !object) return std::nullopt;
  return word.substr(0, 4);
}

// The drive of a root name ("D:"), 0 for none (a UNC share, say).
wchar_t DriveOf(const fs::path& rootName) {
  const std::wstring& name = rootName.native();
  return name.size() == 2 && name[1] == L':' ? static_cast<wchar_t>(std::towupper(name[0])) : 0;
}

// The path to take from `base`: a drive-relative one ("D:name") without its drive when
// `base` is on that drive (the drive's letter in either case); on failure, when `base`
// is on another drive, why the path cannot be resolved.
Result<fs::path> FromBase(const std::string& word, fs::path path, const fs::path& base) {
  const wchar_t drive = DriveOf(path.root_name());
  if (drive == 0 || path.has_root_directory() || base.empty()) return path;
  if (drive == DriveOf(base.root_name())) return path.relative_path();
  const std::string root = word.substr(0, 2);
  return Failure{"the path " + word + " is relative to the current directory of drive " + root +
                 ", which a job cannot know, as it takes relative paths from " + velsim::Utf8OfPath(base) +
                 "; give the path from the drive's root (" + root + "\\...)"};
}
#endif

// True when the path is absolute and already as lexically_normal leaves it, and so its
// own absolute form: a root, then names other than "." and "..", one separator between
// each two and none at the end. A box gives such paths, and a job of many files takes
// each without a round trip through std::filesystem.
bool IsNormalAbsolute(std::string_view word) {
#ifdef _WIN32
  // A drive's root ("C:\"); a "/" anywhere is a separator still to be made "\".
  constexpr char separator = '\\';
  const char letter = word.empty() ? '\0' : static_cast<char>(word[0] | 0x20);
  const bool drive = letter >= 'a' && letter <= 'z' && word.size() >= 3 && word[1] == ':';
  if (!drive || word[2] != separator || word.find('/') != std::string_view::npos) return false;
  word.remove_prefix(3);
#else
  constexpr char separator = '/';
  if (!word.starts_with(separator)) return false;
  word.remove_prefix(1);
#endif
  for (;;) {
    const std::size_t end = word.find(separator);
    const std::string_view name = word.substr(0, end);
    if (name.empty() || name == "." || name == "..") return false;
    if (end == std::string_view::npos) return true;
    word.remove_prefix(end + 1);
  }
}

}  // namespace

Result<std::string> AbsolutePath(std::string word, const fs::path& base) {
  if (IsNormalAbsolute(word)) return word;
  fs::path path = velsim::PathFromUtf8(word);
#ifdef _WIN32
  if (IsVerbatim(word)) return word;
  if (const std::optional<std::string_view> device = DevicePathStart(word))
    return Failure{"the path " + word + " starts with " + std::string(*device) +
                   ", a Windows device path, which names a device before a file; give the file's path from its "
                   "drive's root (C:\\...), or as \\\\?\\ with backslashes alone"};
  VELBATCH_ASSIGN_OR_RETURN(path, FromBase(word, std::move(path), base));
#endif
  if (!path.is_absolute()) {
    if (base.empty())
      return Failure{"the relative path " + word +
                     " needs the working directory, which no longer exists; give an absolute path"};
    path = base / path;
  }
  path = path.lexically_normal();
  if (!path.has_filename() && path.has_relative_path()) path = path.parent_path();
  return velsim::Utf8OfPath(path);
}

#ifdef _WIN32
Status CheckNoBackslashInNames(const std::string&) { return {}; }
#else
Status CheckNoBackslashInNames(const std::string& path) {
  if (path.find('\\') == std::string::npos) return {};
  return Failure{"the path " + path +
                 " holds a backslash, which the panel takes for a separator between folders, so it would name "
                 "another file; rename the file or folder so that its name holds none"};
}
#endif

}  // namespace velbatch
