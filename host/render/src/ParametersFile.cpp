// The parameters file written as a stream, in the layout of nlohmann-json's dump(2).
// SPDX-License-Identifier: Apache-2.0
#include "render/ParametersFile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "velsim/sim/Observe.h"

namespace velbatch {

namespace {

// True when dump writes the text as it stands, between quotes: printable ASCII but for
// the quote and the backslash. Every byte is looked at, with no early end, so that the
// compiler checks 16 at a time: a large job's paths are most of its file.
bool WrittenAsItStands(std::string_view text) {
  unsigned char escaped = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    escaped |= (byte < 0x20) | (byte >= 0x80) | (byte == '"') | (byte == '\\');
  }
  return escaped == 0;
}

// The entries of a section, each an object at the depth dump(2) gives it, gathered into
// pieces that are handed over as they fill.
class Writer {
public:
  explicit Writer(const std::function<void(std::string_view)>& write) : _write(write) { _piece.reserve(kPiece); }

  // Appends the document's own text around the sections.
  void Frame(std::string_view text) { _piece += text; }

  void Section(std::string_view name, const velsim::BatchEntries& entries, bool last) {
    _piece += "  \"";
    _piece += name;
    _piece += "\": [";
    const char* before = "\n    ";
    for (const velsim::BatchEntry& entry : entries) {
      _piece += before;
      std::visit([this](const auto& held) { Entry(held); }, entry);
      before = ",\n    ";
      if (_piece.size() >= kPiece) Hand();
    }
    _piece += entries.empty() ? "]" : "\n  ]";
    _piece += last ? "\n" : ",\n";
  }

  void Hand() {
    _write(_piece);
    _piece.clear();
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
  // again, and its written form is appended as it stands.
  struct Memo {
    std::string_view text;
    std::string written;  // empty until a text was written
  };

  // Writes the text of a place, a path with the system's separators.
  void Put(std::string_view text, Place place) {
    Memo& memo = _memos[place];
    if (!memo.written.empty() && text.data() == memo.text.data() && text.size() == memo.text.size()) {
      _piece += memo.written;
      return;
    }
    const std::size_t start = _piece.size();
    IsPath(place) ? Path(text) : Text(text);
    memo.text = text;
    memo.written.assign(_piece, start);
  }

  // Each entry as dump(2) lays it out at its depth, its keys in the order of its call's
  // values.
  void Entry(const velsim::BatchFile& file) {
    _piece += "{\n      \"type\": \"file\",\n      \"name\": ";
    Put(file.name, kFileName);
    _piece += ",\n      \"path\": ";
    Put(file.path, kFilePath);
    _piece += ",\n      \"comment\": ";
    Put(file.comment, kFileComment);
    _piece += ",\n      \"kind\": ";
    Number(file.kind);
    _piece += "\n    }";
  }
  void Entry(const velsim::BatchFolder& folder) {
    _piece += "{\n      \"type\": \"folder\",\n      \"name\": ";
    Put(folder.name, kFolderName);
    _piece += ",\n      \"path\": ";
    Put(folder.path, kFolderPath);
    _piece += ",\n      \"shownPath\": ";
    Put(folder.shownPath, kFolderShownPath);
    _piece += ",\n      \"kind\": ";
    Number(folder.kind);
    _piece += ",\n      \"filter\": ";
    Put(folder.filter, kFolderFilter);
    _piece += "\n    }";
  }
  void Entry(const velsim::BatchArg& arg) {
    _piece += "{\n      \"type\": \"arg\",\n      \"name\": ";
    Put(arg.name, kArgName);
    _piece += ",\n      \"value\": ";
    Put(arg.value, kArgValue);
    _piece += "\n    }";
  }

  void Number(std::int64_t number) {
    char digits[24];
    _piece.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
  }
  // Most texts of a job (names, paths, numbered keys) are written as they stand; any
  // other goes through nlohmann-json itself, so that its escapes, its non-ASCII text and
  // its refusal of bytes that are not UTF-8 are the document's own.
  void Text(std::string_view text) {
    if (!WrittenAsItStands(text)) {
      _piece += nlohmann::json(text).dump();
      return;
    }
    _piece += '"';
    _piece += text;
    _piece += '"';
  }
  // The path with every separator the system's own, so that a joined "dir\name" names
  // the file.
  void Path(std::string_view path) {
    constexpr char native = std::filesystem::path::preferred_separator;
    constexpr char foreign = native == '/' ? '\\' : '/';
    _native.assign(path);
    std::replace(_native.begin(), _native.end(), foreign, native);
    Text(_native);
  }

  const std::function<void(std::string_view)>& _write;
  std::string _piece;
  std::string _native;  // a path being written, kept for the next one's room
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
