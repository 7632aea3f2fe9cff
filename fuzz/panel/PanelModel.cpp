// The model's rules: text conversion, the format table as the user sees it, the split.
// SPDX-License-Identifier: Apache-2.0
#include "PanelModel.h"

#include <array>
#include <iterator>

#include <utf8.h>

#include "velsim/records/SplitPathLimit.h"

namespace quondix::fuzz {

namespace {

struct Format {
  const char* label;
  const char* extension;  // null: the label itself
};

// The order is that of the combo's lines: LabelAt uses a position as an index here, so moving an
// entry changes the label predicted for a position.
constexpr std::array<Format, 11> kFormats = {{{"KORAX", "korax"},
                                              {"VELPart/VELProduct", nullptr},
                                              {"IGES 3D", "igs"},
                                              {"STEP", "stp"},
                                              {"VELDrawing", nullptr},
                                              {"DXF", "dxf"},
                                              {"DWG", "dwg"},
                                              {"IGES 2D", "ig2"},
                                              {"STEPZ", "stpZ"},
                                              {"STEPXZ", "stpxZ"},
                                              {"STEPX", "stpx"}}};

}  // namespace

std::string AsUnicode(const std::string& bytes) {
  std::string text = bytes.substr(0, bytes.find('\0'));
  if (utf8::is_valid(text.begin(), text.end())) return text;
  std::string repaired;
  utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(repaired));
  return repaired;
}

std::optional<std::string> TextOrNone(const std::string& text) {
  if (text.empty()) return std::nullopt;
  return text;
}

std::string LabelAt(int position) {
  // Tested before the cast, as a negative position would become a huge index; with 11 entries, -1
  // and 11 both give the empty label.
  if (position < 0 || position >= static_cast<int>(kFormats.size())) return {};
  return kFormats[static_cast<std::size_t>(position)].label;
}

std::string ExtensionOf(const std::string& label) {
  for (const Format& format : kFormats)
    if (label == format.label && format.extension) return format.extension;
  // Reached by a label with a null extension as well as by one not in the table: "DXF" gives
  // "dxf", but "VELDrawing" stays "VELDrawing".
  return label;
}

std::string RealFormOf(const std::string& directory) { return directory == "/" || directory == "\\" ? "/" : directory; }

std::optional<std::pair<std::string, std::string>> SplitForRow(const std::string& path) {
  const auto separator = path.find_last_of("/\\");
  // The root keeps its separator: "/x" lies in "/", "Z:\\x" in "Z:\\".
  const bool root = separator == 0 || (separator == 2 && path[1] == ':');
  // "/out/a" has its last separator at 4 and gives "/out" and "a"; "/out/" gives "/out" and an
  // empty name, which is not refused.
  std::string directory = separator == std::string::npos ? std::string() : path.substr(0, separator + (root ? 1 : 0));
  std::string name = separator == std::string::npos ? path : path.substr(separator + 1);
  constexpr std::size_t size = velsim::kSplitPathBufferSize;
  // A split that gives neither part is refused, as is one with a part too long.
  if (directory.size() >= size || name.size() >= size || (directory.empty() && name.empty())) return std::nullopt;
  return std::make_pair(std::move(directory), std::move(name));
}

}  // namespace quondix::fuzz
