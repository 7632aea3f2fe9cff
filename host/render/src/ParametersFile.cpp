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
#include <tuple>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "velsim/sim/Observe.h"

namespace velbatch {

namespace {

constexpr char kNative = std::filesystem::path::preferred_separator;
constexpr char kForeign = kNative == '/' ? '\\' : '/';

// True when dump writes the text as it stands between quotes, for a path once each
// foreign separator is made the native one: printable ASCII but for the quote and the
// backslash. Every byte is looked at, with no early end and against fixed bytes only, so
// that the compiler checks 32 at a time: a large job's paths are most of its file.
bool WrittenAsItStands(std::string_view text, bool path) {
  // The backslash a path's foreign separator becomes, or that a path holds as its
  // foreign separator and loses; the quote again where neither is so.
  const char becomesEscaped = path && kNative == '\\' ? kForeign : '"';
  const char losesItsEscape = path && kForeign == '\\' ? '"' : '\\';
  unsigned char escaped = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    escaped |= (byte < 0x20) | (byte >= 0x80) | (c == '"') | (c == losesItsEscape) | (c == becomesEscaped);
  }
  return escaped == 0;
}

// The path's bytes with each foreign separator made the native one (a joined path has
// one, where its directory and its name meet).
void CopyNative(std::string_view path, char* out) {
  if (path.empty()) return;  // its bytes may be no array at all
  std::memcpy(out, path.data(), path.size());
  for (char* end = out + path.size(); (out = static_cast<char*>(std::memchr(out, kForeign, end - out)));)
    *out++ = kNative;
}

bool SameView(std::string_view one, std::string_view other) {
  return one.data() == other.data() && one.size() == other.size();
}

}  // namespace

// The document, its sections and their entries, each an object at the depth dump(2) gives
// it, gathered into pieces of about 64 KiB that are handed over as they fill.
class ParametersFileStream::Writer {
public:
  explicit Writer(const std::function<void(std::string_view)>& write)
      : _write(write), _piece(std::make_unique<char[]>(kPiece)) {
    Append("{\n  \"format\": \"velbatch-parameters\",\n  \"version\": 1,\n");
  }

  bool Add(velsim::BatchSection section, const velsim::BatchEntry& entry) {
    const int at = static_cast<int>(section);
    _inOrder = _inOrder && at >= _section;
    if (!_inOrder) return false;
    while (_section < at) NextSection();
    Append(_written[at]++ ? ",\n    " : "\n    ");
    std::visit([this](const auto& held) { Repeat(held); }, entry);
    return true;
  }

  bool Finish(const VELBatchParameters& parameters) {
    _inOrder = _inOrder && _written[0] == velsim::BatchInputOf(parameters).size() &&
               _written[1] == velsim::BatchOutputOf(parameters).size();
    if (!_inOrder) return false;
    while (_section < kSections) NextSection();
    Append("}\n");
    Hand();
    return true;
  }

private:
  static constexpr int kSections = 2;  // input, output

  // Ends the open section, if any, and opens the next one, if any.
  void NextSection() {
    static constexpr std::string_view kNames[kSections] = {"input", "output"};
    if (_section >= 0) {
      Append(_written[_section] ? "\n  ]" : "]");
      Append(_section + 1 == kSections ? "\n" : ",\n");
    }
    if (++_section == kSections) return;
    Append("  \"");
    Append(kNames[_section]);
    Append("\": [");
  }

  void Hand() {
    if (_used > 0) _write({_piece.get(), _used});
    _used = 0;
    ++_handed;
  }

  static constexpr std::size_t kPiece = std::size_t{64} * 1024;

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

  // Appends the text, handing over each piece as it is full: every piece but the last is
  // as large as the writer's own buffer, so that it takes it as it stands.
  void Append(std::string_view text) {
    if (text.empty()) return;  // its bytes may be no array at all
    while (text.size() > kPiece - _used) {
      const std::size_t room = kPiece - _used;
      std::memcpy(_piece.get() + _used, text.data(), room);
      _used = kPiece;
      text.remove_prefix(room);
      Hand();
    }
    std::memcpy(_piece.get() + _used, text.data(), text.size());
    _used += text.size();
  }
  // The same for fixed text, whose copy the compiler makes in place.
  template <std::size_t N>
  void Append(const char (&text)[N]) {
    if (N - 1 > kPiece - _used) return Append(std::string_view(text, N - 1));
    std::memcpy(_piece.get() + _used, text, N - 1);
    _used += N - 1;
  }

  // Writes the text of a place, a path with the system's separators.
  void Put(std::string_view text, Place place) {
    Memo& memo = _memos[place];
    const bool again = SameView(text, memo.text);
    if (again && !memo.written.empty()) return Append(memo.written);
    const std::size_t start = _used, handed = _handed;
    Text(text, IsPath(place));
    if (again && handed == _handed) memo.written.assign(_piece.get() + start, _used - start);
    if (!again) memo.written.clear();
    memo.text = text;
  }

  // The texts of an entry, in the order they are written, and its file kind.
  static std::array<std::string_view, 3> TextsOf(const velsim::BatchFile& file) {
    return {file.name, file.path, file.comment};
  }
  static std::array<std::string_view, 4> TextsOf(const velsim::BatchFolder& folder) {
    return {folder.name, folder.path, folder.shownPath, folder.filter};
  }
  static std::array<std::string_view, 2> TextsOf(const velsim::BatchArg& arg) { return {arg.name, arg.value}; }
  static std::int64_t KindOf(const velsim::BatchFile& file) { return file.kind; }
  static std::int64_t KindOf(const velsim::BatchFolder& folder) { return folder.kind; }
  static std::int64_t KindOf(const velsim::BatchArg&) { return 0; }

  // An entry of a kind as written whole, with where the written form of each of its
  // texts lies in it. The entries of a job mostly repeat it: one whose texts are all the
  // same views as its (every output folder of a job) is its text again, and one that
  // differs in one text only (a file's path, an argument's numbered name) is its text with
  // that one written anew.
  template <class Entry>
  struct Model {
    static constexpr std::size_t kTexts = std::tuple_size_v<decltype(TextsOf(Entry{}))>;
    std::array<std::string_view, kTexts> texts;
    std::int64_t kind = 0;
    std::string written;                                         // empty while there is none
    std::array<std::pair<std::size_t, std::size_t>, kTexts> at;  // each text's written form: start, end
  };

  template <class Entry>
  void Repeat(const Entry& entry) {
    auto& model = std::get<Model<Entry>>(_models);
    const auto texts = TextsOf(entry);
    std::size_t differing = texts.size(), count = 0;
    for (std::size_t i = 0; i < texts.size(); ++i)
      if (!SameView(texts[i], model.texts[i])) differing = i, ++count;
    if (!model.written.empty() && KindOf(entry) == model.kind && count <= 1) {
      const std::string_view written = model.written;
      if (count == 0) return Append(written);
      Append(written.substr(0, model.at[differing].first));
      Put(texts[differing], PlacesOf(entry)[differing]);
      return Append(written.substr(model.at[differing].second));
    }
    const std::size_t start = _used, handed = _handed;
    _fieldStarts.clear();
    Write(entry);
    model.texts = texts;
    model.kind = KindOf(entry);
    model.written.clear();
    if (handed != _handed) return;
    model.written.assign(_piece.get() + start, _used - start);
    for (std::size_t i = 0; i < texts.size(); ++i)
      model.at[i] = {_fieldStarts[2 * i] - start, _fieldStarts[2 * i + 1] - start};
  }

  static std::array<Place, 3> PlacesOf(const velsim::BatchFile&) { return {kFileName, kFilePath, kFileComment}; }
  static std::array<Place, 4> PlacesOf(const velsim::BatchFolder&) {
    return {kFolderName, kFolderPath, kFolderShownPath, kFolderFilter};
  }
  static std::array<Place, 2> PlacesOf(const velsim::BatchArg&) { return {kArgName, kArgValue}; }

  // Writes a text of the entry being written whole, noting where its written form lies.
  void Field(std::string_view text, Place place) {
    _fieldStarts.push_back(_used);
    Put(text, place);
    _fieldStarts.push_back(_used);
  }

  // Each entry as dump(2) lays it out at its depth, its keys in the order of its call's
  // values.
  void Write(const velsim::BatchFile& file) {
    Append("{\n      \"type\": \"file\",\n      \"name\": ");
    Field(file.name, kFileName);
    Append(",\n      \"path\": ");
    Field(file.path, kFilePath);
    Append(",\n      \"comment\": ");
    Field(file.comment, kFileComment);
    Append(",\n      \"kind\": ");
    Number(file.kind);
    Append("\n    }");
  }
  void Write(const velsim::BatchFolder& folder) {
    Append("{\n      \"type\": \"folder\",\n      \"name\": ");
    Field(folder.name, kFolderName);
    Append(",\n      \"path\": ");
    Field(folder.path, kFolderPath);
    Append(",\n      \"shownPath\": ");
    Field(folder.shownPath, kFolderShownPath);
    Append(",\n      \"kind\": ");
    Number(folder.kind);
    Append(",\n      \"filter\": ");
    Field(folder.filter, kFolderFilter);
    Append("\n    }");
  }
  void Write(const velsim::BatchArg& arg) {
    Append("{\n      \"type\": \"arg\",\n      \"name\": ");
    Field(arg.name, kArgName);
    Append(",\n      \"value\": ");
    Field(arg.value, kArgValue);
    Append("\n    }");
  }

  void Number(std::int64_t number) {
    char digits[24];
    Append({digits, static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, number).ptr - digits)});
  }

  // Most texts of a job (names, paths, numbered keys) are written as they stand, a path's
  // foreign separators made the system's own so that a joined "dir\name" names the file
  // (a text at the end of a piece is made whole first); any other text goes through nlohmann-json
  // itself, so that its escapes, its non-ASCII text and its refusal of bytes that are not
  // UTF-8 are the document's own.
  void Text(std::string_view text, bool path) {
    if (!WrittenAsItStands(text, path) || text.size() + 2 > kPiece - _used) {
      _native.assign(text);
      if (path) std::replace(_native.begin(), _native.end(), kForeign, kNative);
      if (WrittenAsItStands(_native, false)) {
        Append("\"");
        Append(std::string_view(_native));
        return Append("\"");
      }
      return Append(std::string_view(nlohmann::json(_native).dump()));
    }
    char* out = _piece.get() + _used;
    *out++ = '"';
    if (path) CopyNative(text, out);
    else if (!text.empty()) std::memcpy(out, text.data(), text.size());
    out[text.size()] = '"';
    _used += text.size() + 2;
  }

  const std::function<void(std::string_view)>& _write;
  std::unique_ptr<char[]> _piece;
  std::size_t _used = 0;
  std::size_t _handed = 0;               // how many pieces were handed over
  int _section = -1;                     // the section open: 0 input, 1 output, -1 none yet
  std::size_t _written[kSections] = {};  // the entries written in each
  bool _inOrder = true;                  // false once an entry came out of the file's order
  std::string _native;                   // a text being escaped, kept for the next one's room
  std::array<Memo, kPlaces> _memos;
  std::tuple<Model<velsim::BatchFile>, Model<velsim::BatchFolder>, Model<velsim::BatchArg>> _models;
  std::vector<std::size_t> _fieldStarts;  // where each text of the entry being written starts and ends
};

ParametersFileStream::ParametersFileStream(const std::function<void(std::string_view)>& write)
    : _writer(std::make_unique<Writer>(write)) {}
ParametersFileStream::~ParametersFileStream() = default;

bool ParametersFileStream::Add(velsim::BatchSection section, const velsim::BatchEntry& entry) {
  return _writer->Add(section, entry);
}
bool ParametersFileStream::Finish(const VELBatchParameters& parameters) { return _writer->Finish(parameters); }

void WriteParametersFile(const VELBatchParameters& parameters, const std::function<void(std::string_view)>& write) {
  ParametersFileStream stream(write);
  for (const velsim::BatchEntry& entry : velsim::BatchInputOf(parameters))
    stream.Add(velsim::BatchSection::kInput, entry);
  for (const velsim::BatchEntry& entry : velsim::BatchOutputOf(parameters))
    stream.Add(velsim::BatchSection::kOutput, entry);
  stream.Finish(parameters);
}

}  // namespace velbatch
