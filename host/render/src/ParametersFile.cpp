// The parameters file written as a stream, in the layout of nlohmann-json's dump(2).
// SPDX-License-Identifier: Apache-2.0
#include "render/ParametersFile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

#include "velsim/sim/Observe.h"

namespace velbatch {

namespace {

constexpr char kNative = std::filesystem::path::preferred_separator;
constexpr char kForeign = kNative == '/' ? '\\' : '/';

// True when dump writes the text as it stands between quotes once each foreign separator
// is made the native one (a path) or as it is (`foreign` == 0): printable ASCII but for
// the quote and the backslash. Every byte is looked at, with no early end, so that the
// compiler checks 16 at a time: a large job's paths are most of its file.
bool WrittenAsItStands(std::string_view text, char foreign) {
  unsigned char escaped = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(foreign && c == foreign ? kNative : c);
    escaped |= (byte < 0x20) | (byte >= 0x80) | (byte == '"') | (byte == '\\');
  }
  return escaped == 0;
}

bool SameView(std::string_view one, std::string_view other) {
  return one.data() == other.data() && one.size() == other.size();
}

// The entries of a section, each an object at the depth dump(2) gives it, gathered into
// pieces of about 64 KiB that are handed over as they fill.
class Writer {
public:
  explicit Writer(const std::function<void(std::string_view)>& write)
      : _write(write), _piece(std::make_unique<char[]>(kPiece)) {}

  // Appends the document's own text around the sections.
  void Frame(std::string_view text) { Append(text); }

  void Section(std::string_view name, const velsim::BatchEntries& entries, bool last) {
    Append("  \"");
    Append(name);
    Append("\": [");
    std::string_view before = "\n    ";
    for (const velsim::BatchEntry& entry : entries) {
      Append(before);
      std::visit([this](const auto& held) { Entry(held); }, entry);
      before = ",\n    ";
    }
    Append(entries.empty() ? "]" : "\n  ]");
    Append(last ? "\n" : ",\n");
  }

  void Hand() {
    if (_used > 0) _write({_piece.get(), _used});
    _used = 0;
    ++_handed;
  }

private:
  static constexpr std::size_t kPiece = 64 * 1024;

  // The places of the entries' texts.
  enum Place {
    kFileName,
    kFilePath,
    kFileComment,
    kFolderName,
    kFolderPath,
    kFolderShownPath,
    kFolderFilter,
    kArgName,
    kArgValue,
    kPlaces
  };
  static bool IsPath(Place place) { return place == kFilePath || place == kFolderPath || place == kFolderShownPath; }

  // A place's text as written last. The batch parameters keep a text that repeats its
  // place's last one (a name, the target, an extension) once, so the same view comes
  // again; the second time its written form is kept, and from then on appended as it
  // stands. A text that changes every time (a path) is never kept.
  struct Memo {
    std::string_view text;
    std::string written;  // empty until the text came twice
  };

  void Append(std::string_view text) {
    if (text.size() > kPiece - _used) {
      Hand();
      if (text.size() > kPiece) return _write(text);
    }
    std::memcpy(_piece.get() + _used, text.data(), text.size());
    _used += text.size();
  }

  // Writes the text of a place, a path with the system's separators.
  void Put(std::string_view text, Place place) {
    Memo& memo = _memos[place];
    const bool again = SameView(text, memo.text);
    if (again && !memo.written.empty()) return Append(memo.written);
    const std::size_t start = _used, handed = _handed;
    Text(text, IsPath(place) ? kForeign : '\0');
    if (again && handed == _handed) memo.written.assign(_piece.get() + start, _used - start);
    if (!again) memo.written.clear();
    memo.text = text;
  }

  // Each entry as dump(2) lays it out at its depth, its keys in the order of its call's
  // values.
  void Entry(const velsim::BatchFile& file) {
    Append("{\n      \"type\": \"file\",\n      \"name\": ");
    Put(file.name, kFileName);
    Append(",\n      \"path\": ");
    Put(file.path, kFilePath);
    Append(",\n      \"comment\": ");
    Put(file.comment, kFileComment);
    Append(",\n      \"kind\": ");
    Number(file.kind);
    Append("\n    }");
  }
  void Entry(const velsim::BatchFolder& folder) {
    Append("{\n      \"type\": \"folder\",\n      \"name\": ");
    Put(folder.name, kFolderName);
    Append(",\n      \"path\": ");
    Put(folder.path, kFolderPath);
    Append(",\n      \"shownPath\": ");
    Put(folder.shownPath, kFolderShownPath);
    Append(",\n      \"kind\": ");
    Number(folder.kind);
    Append(",\n      \"filter\": ");
    Put(folder.filter, kFolderFilter);
    Append("\n    }");
  }
  void Entry(const velsim::BatchArg& arg) {
    Append("{\n      \"type\": \"arg\",\n      \"name\": ");
    Put(arg.name, kArgName);
    Append(",\n      \"value\": ");
    Put(arg.value, kArgValue);
    Append("\n    }");
  }

  void Number(std::int64_t number) {
    char digits[24];
    Append({digits, static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, number).ptr - digits)});
  }

  // Most texts of a job (names, paths, numbered keys) are written as they stand, a path's
  // foreign separators (`foreign`, 0 for a text that is no path) made the system's own so
  // that a joined "dir\name" names the file; any other text goes through nlohmann-json
  // itself, so that its escapes, its non-ASCII text and its refusal of bytes that are not
  // UTF-8 are the document's own.
  void Text(std::string_view text, char foreign) {
    if (!WrittenAsItStands(text, foreign) || text.size() + 2 > kPiece) {
      _native.assign(text);
      if (foreign) std::replace(_native.begin(), _native.end(), foreign, kNative);
      return Append(nlohmann::json(_native).dump());
    }
    if (text.size() + 2 > kPiece - _used) Hand();
    char* out = _piece.get() + _used;
    *out++ = '"';
    out = foreign ? std::replace_copy(text.begin(), text.end(), out, foreign, kNative)
                  : std::copy(text.begin(), text.end(), out);
    *out++ = '"';
    _used = static_cast<std::size_t>(out - _piece.get());
  }

  const std::function<void(std::string_view)>& _write;
  std::unique_ptr<char[]> _piece;
  std::size_t _used = 0;
  std::size_t _handed = 0;  // how many pieces were handed over
  std::string _native;      // a text being escaped, kept for the next one's room
  std::array<Memo, kPlaces> _memos;
};

}  // namespace

void WriteParametersFile(const VELBatchParameters& parameters, const std::function<void(std::string_view)>& write) {
  Writer writer(write);
  writer.Frame("{\n  \"format\": \"velbatch-parameters\",\n  \"version\": 1,\n");
  writer.Section("input", velsim::BatchInputOf(parameters), false);
  writer.Section("output", velsim::BatchOutputOf(parameters), true);
  writer.Frame("}\n");
  writer.Hand();
}

}  // namespace velbatch
