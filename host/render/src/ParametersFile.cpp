// The parameters file written as a stream, in the layout of nlohmann-json's dump(2).
#include "render/ParametersFile.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "velsim/sim/Observe.h"

namespace velbatch {

namespace {

// A text that dump writes as it stands, between quotes: printable ASCII but for the
// quote and the backslash.
bool WrittenAsItStands(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x20 && byte < 0x80 && c != '"' && c != '\\';
}

// The entries of a section, each an object at the depth dump(2) gives it, gathered into
// pieces that are handed over as they fill.
class Writer {
public:
  explicit Writer(const std::function<void(std::string_view)>& write) : _write(write) { _piece.reserve(kPiece); }

  void Text(std::string_view text) { _piece += text; }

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

  void Entry(const velsim::BatchFile& file) {
    Begin("file");
    Field("name", file.name);
    Path("path", file.path);
    Field("comment", file.comment);
    Field("kind", file.kind);
    End();
  }
  void Entry(const velsim::BatchFolder& folder) {
    Begin("folder");
    Field("name", folder.name);
    Path("path", folder.path);
    Path("shownPath", folder.shownPath);
    Field("kind", folder.kind);
    Field("filter", folder.filter);
    End();
  }
  void Entry(const velsim::BatchArg& arg) {
    Begin("arg");
    Field("name", arg.name);
    Field("value", arg.value);
    End();
  }

  void Begin(std::string_view type) {
    _piece += "{\n      \"type\": \"";
    _piece += type;
    _piece += '"';
  }
  void End() { _piece += "\n    }"; }
  void Key(std::string_view key) {
    _piece += ",\n      \"";
    _piece += key;
    _piece += "\": ";
  }
  void Field(std::string_view key, std::int64_t number) {
    Key(key);
    char digits[24];
    _piece.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
  }
  // Most texts of a job (names, paths, numbered keys) are written as they stand; any
  // other goes through nlohmann-json itself, so that its escapes, its non-ASCII text and
  // its refusal of bytes that are not UTF-8 are the document's own.
  void Field(std::string_view key, std::string_view text) {
    Key(key);
    if (!std::all_of(text.begin(), text.end(), WrittenAsItStands)) {
      _piece += nlohmann::json(text).dump();
      return;
    }
    _piece += '"';
    _piece += text;
    _piece += '"';
  }
  // The path with every separator the system's own, so that a joined "dir\name" names
  // the file.
  void Path(std::string_view key, std::string_view path) {
    constexpr char native = std::filesystem::path::preferred_separator;
    constexpr char foreign = native == '/' ? '\\' : '/';
    _native.assign(path);
    std::replace(_native.begin(), _native.end(), foreign, native);
    Field(key, _native);
  }

  const std::function<void(std::string_view)>& _write;
  std::string _piece;
  std::string _native;  // a path being written, kept for the next one's room
};

}  // namespace

void WriteParametersFile(const VELBatchParameters& parameters, const std::function<void(std::string_view)>& write) {
  Writer writer(write);
  writer.Text("{\n  \"format\": \"velbatch-parameters\",\n  \"version\": 1,\n");
  writer.Section("input", velsim::BatchInputOf(parameters), false);
  writer.Section("output", velsim::BatchOutputOf(parameters), true);
  writer.Text("}\n");
  writer.Hand();
}

}  // namespace velbatch
