// Fuzzes the batch window's dropped data: any bytes as a drag's text/uri-list, read into
// the paths that reach a choose, and what each of them names on a fixture tree. Every
// path is the bytes its URI names (against a plain decoding of its own), or the list is
// refused; the paths written back as a URI list read as themselves; and the look at each
// path, through a folder's listing or a stat of each, is what a stat of the path tells.
// SPDX-License-Identifier: Apache-2.0
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Require.h"
#include "base/Shown.h"
#include "drop/DroppedPaths.h"
#include "drop/UriList.h"
#include "drop/Utf8Name.h"

namespace {

namespace fs = std::filesystem;
using quondix::fuzz::Require;
using velbatch::PathLook;

using Paths = std::vector<std::string>;

// The fixture's folder; "{root}" in an input is its path, so that the starting inputs name
// its files wherever it was made.
std::string& Root() {
  static std::string root;
  return root;
}
constexpr std::string_view kRootMark = "{root}";

std::string WithRoot(std::string_view input) {
  std::string text;
  for (std::size_t at = 0; at < input.size();) {
    const std::size_t mark = input.find(kRootMark, at);
    text.append(input.substr(at, mark == std::string_view::npos ? std::string_view::npos : mark - at));
    if (mark == std::string_view::npos) break;
    text += Root();
    at = mark + kRootMark.size();
  }
  return text;
}

bool StartsCaseAside(std::string_view text, std::string_view lower) {
  if (text.size() < lower.size()) return false;
  for (std::size_t i = 0; i < lower.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != lower[i]) return false;
  return true;
}

// The model: the list read line by line, each URI's path decoded a character at a time.
std::optional<std::string> ModelPath(std::string line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (!StartsCaseAside(line, "file:")) return std::nullopt;
  std::string rest = line.substr(5);
  if (rest.find_first_of("?#") != std::string::npos) return std::nullopt;
  if (rest.rfind("//", 0) == 0) {
    const std::size_t slash = rest.find('/', 2);
    if (slash == std::string::npos) return std::nullopt;
    const std::string host = rest.substr(2, slash - 2);
    if (!host.empty() && !(host.size() == 9 && StartsCaseAside(host, "localhost"))) return std::nullopt;
    rest = rest.substr(slash);
  }
  if (rest.empty() || rest.front() != '/') return std::nullopt;
  std::string path;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    const auto hex = [&](std::size_t at) {
      return at < rest.size() && std::isxdigit(static_cast<unsigned char>(rest[at]));
    };
    if (rest[i] == '%' && hex(i + 1) && hex(i + 2)) {
      path += static_cast<char>(std::strtol(rest.substr(i + 1, 2).c_str(), nullptr, 16));
      i += 2;
    } else {
      path += rest[i];
    }
  }
  return path;
}

std::optional<Paths> ModelPaths(const std::string& list) {
  Paths paths;
  std::size_t start = 0;
  while (start < list.size()) {
    std::size_t end = list.find('\n', start);
    if (end == std::string::npos) end = list.size();
    const std::string line = list.substr(start, end - start);
    start = end + 1;
    if (line.empty() || line == "\r" || line.front() == '#') continue;
    std::optional<std::string> path = ModelPath(line);
    if (!path) return std::nullopt;
    paths.push_back(std::move(*path));
  }
  if (paths.empty()) return std::nullopt;
  return paths;
}

// The paths as a file manager writes them: every byte but the unreserved ones and '/'
// percent-encoded, with the empty host and with localhost, lines ended by CRLF.
std::string Encoded(const Paths& paths) {
  std::string list;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    list += i % 2 ? "file://localhost" : "file://";
    for (const char c : paths[i]) {
      const auto byte = static_cast<unsigned char>(c);
      if (std::isalnum(byte) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
        list += c;
        continue;
      }
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", byte);
      list += hex;
    }
    list += "\r\n";
  }
  return list;
}

// What one stat of the path tells, as the window takes it.
PathLook StatLook(const std::string& path) {
  if (path.find('\0') != std::string::npos) return {PathLook::Kind::Unreachable, ENOENT};
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return {PathLook::Kind::Unreachable, errno};
  if (S_ISDIR(status.st_mode)) return {PathLook::Kind::Folder};
  return {velbatch::IsUtf8(path) ? PathLook::Kind::File : PathLook::Kind::NotUtf8};
}

void MakeFixture() {
  std::string root = (fs::temp_directory_path() / "quondix-drop-fuzz-XXXXXX").string();
  Require(::mkdtemp(root.data()) != nullptr, "the fuzzer has a fixture folder");
  Root() = root;
  const fs::path at(root);
  fs::create_directories(at / "folder" / "sub");
  for (const char* name :
       {"plain.VELPart", "caf\xe9.VELPart", "caf\xc3\xa9.VELPart", "with space.VELPart", "per%cent.VELPart",
        "per%41.VELPart", "hash#.VELPart", "quest?.VELPart", "line\nbreak.VELPart", "back\\slash.VELPart",
        "UPPER.velpart", "folder/inner.VELPart", "folder/sub/deep.VELPart"})
    std::ofstream(at / name).put('x');
  fs::create_symlink(at / "plain.VELPart", at / "link-file");
  fs::create_directory_symlink(at / "folder", at / "link-folder");
  fs::create_symlink(at / "missing", at / "dangling");
  std::fprintf(stderr, "INFO: {root} in an input is %s\n", root.c_str());
  std::atexit([] {
    std::error_code ignored;
    fs::remove_all(Root(), ignored);
  });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  MakeFixture();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string list = WithRoot(std::string_view(reinterpret_cast<const char*>(data), size));
  const auto read = velbatch::LocalPathsOf(list);
  const std::optional<Paths> model = ModelPaths(list);
  Require(static_cast<bool>(read) == model.has_value(), "a list is taken exactly when each line is a local file's URI");
  if (!read) {
    Require(!read.Fault().message.empty(), "a refused list says why");
    return 0;
  }
  Require(*read == *model, "each path is the bytes its URI names");
  for (const std::string& path : *read) {
    Require(!path.empty() && path.front() == '/', "each path is absolute");
    Require(velbatch::IsUtf8Name(path) == velbatch::IsUtf8(path),
            "a name's quick UTF-8 check agrees with the plain one");
  }
  const auto again = velbatch::LocalPathsOf(Encoded(*read));
  Require(again && *again == *read, "the paths written back as a URI list read as themselves");

  // Through each folder's listing, and through a stat of each path.
  const std::vector<PathLook> listed = velbatch::LookAt(*read, 1), stated = velbatch::LookAt(*read, SIZE_MAX);
  for (std::size_t i = 0; i < read->size(); ++i) {
    const PathLook expected = StatLook((*read)[i]);
    Require(listed[i] == expected, "a path looked at through its folder's listing is what a stat of it tells");
    Require(stated[i] == expected, "a path looked at alone is what a stat of it tells");
  }
  return 0;
}
