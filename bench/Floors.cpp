// The add's and the export's floors.
// SPDX-License-Identifier: Apache-2.0
#include "Floors.h"

#include <charconv>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

#include "BenchJob.h"
#include "VELGetRealPath.h"
#include "velsim/records/StringAccess.h"
#include "velsim/sim/RealPathCacheScope.h"
#include "velsim/sim/User.h"

namespace quondix::bench {

namespace {

std::string_view Bytes(const VELUnicodeString& text) {
  return {text.ConvertToChar(), static_cast<std::size_t>(velsim::StringAccess::ByteLength(text))};
}

// The position of the path's last separator of either kind, found from the end.
std::size_t LastSeparator(std::string_view path) {
  for (std::size_t at = path.size(); at-- > 0;)
    if (path[at] == '/' || path[at] == '\\') return at;
  return std::string_view::npos;
}

// The four cells of a chosen file's row.
void AppendRow(VELDlgMultiList& list, const VELUnicodeString& path, const VELUnicodeString& target,
               const VELUnicodeString& label) {
  const std::string_view text = Bytes(path);
  const std::size_t separator = LastSeparator(text);
  list.SetColumnItem(0, velsim::StringAccess::FromBytes(text.substr(separator + 1)), -1, velsim::kAppend);
  list.SetColumnItem(1, velsim::StringAccess::FromBytes(text.substr(0, separator)), -1, velsim::kAppend);
  list.SetColumnItem(2, target, -1, velsim::kAppend);
  list.SetColumnItem(3, label, -1, velsim::kAppend);
}

// The real form of a directory as the foundation hands it out, null when it has none.
std::unique_ptr<VELUnicodeString> RealForm(const VELUnicodeString& directory) {
  VELUnicodeString* real = nullptr;
  VELGetRealPath(directory, &real, 0);
  return std::unique_ptr<VELUnicodeString>(real);
}

// A row's directory as the export writes it: the real form that the foundation handed
// out, else the cell's own text.
class Directory {
public:
  explicit Directory(const VELUnicodeString& cell) : _real(RealForm(cell)) {
    if (!_real) _cell = cell;
  }
  const VELUnicodeString& Text() const { return _real ? *_real : _cell; }

private:
  std::unique_ptr<VELUnicodeString> _real;
  VELUnicodeString _cell;
};

// What a row gives the parameters: its file name, its two directories, its extension.
struct Row {
  VELUnicodeString name;
  Directory input, output;
  const char* extension;
};

// The extension of the job's label; any other label is its own extension, as in the
// panel's table.
const char* ExtensionOf(const VELUnicodeString& label) {
  return std::strcmp(label.ConvertToChar(), kFormatLabel) == 0 ? kFormatExtension : label.ConvertToChar();
}

}  // namespace

void MakeFourColumns(VELDlgMultiList& list) {
  VELUnicodeString titles[4] = {"File", "Input directory", "Output directory", "Format"};
  list.SetColumnTitles(4, titles);
}

VELIFmuDialogBox* OpenOwnFileBox(std::vector<std::string> files) {
  VELIFmuDialogBox* box = nullptr;
  const HRESULT made =
      VELFileMenuMethods::CreateCurrentDocEnvDialogBox(nullptr, VELString("FloorFiles"), 0, box, nullptr);
  Require(made >= 0 && box, "the file-menu service made no box");
  box->SetVisibility(velsim::kShown);
  Require(velsim::User::ChooseFiles(std::move(files)), "the floor's file box took no files");
  return box;
}

void AddSelection(VELIFmuDialogBox* box, VELDlgMultiList& list, const VELUnicodeString& target,
                  const VELUnicodeString& label) {
  const int count = box->GetSelectionCount();
  {
    const std::unique_ptr<VELUnicodeString[]> paths(new VELUnicodeString[static_cast<std::size_t>(count)]);
    box->GetSelection(paths.get(), count);
    for (int i = 0; i < count; ++i) AppendRow(list, paths[i], target, label);
  }
  box->Dismiss();
  box->Release();
}

HRESULT FillFromList(const VELDlgMultiList& list, VELBatchParameters& parameters) {
  const velsim::RealPathCacheScope resolvedOnce;
  const int lines = list.GetLineCount();
  std::vector<Row> rows;
  rows.reserve(static_cast<std::size_t>(lines));
  VELUnicodeString cells[4];
  for (int line = 0; line < lines; ++line) {
    for (int column = 0; column < 4; ++column) list.GetColumnItem(column, cells[column], line);
    rows.push_back({cells[0], Directory(cells[1]), Directory(cells[2]), ExtensionOf(cells[3])});
  }
  std::string path;
  parameters.BeginInput();
  for (const Row& row : rows) {
    path.assign(Bytes(row.input.Text())).append("\\").append(Bytes(row.name));
    parameters.InsertFile("FileToProcess", path.c_str(), "", VELComFileType_Document);
  }
  parameters.EndInput();
  parameters.BeginOutput();
  char key[32] = "OutputExtension";
  constexpr std::size_t kKeyPrefix = std::char_traits<char>::length("OutputExtension");
  for (std::size_t n = 1; n <= rows.size(); ++n) {
    const char* folder = rows[n - 1].output.Text().ConvertToChar();
    parameters.InsertFolder("OutputFolder", folder, folder, VELComFileType_Document, "*");
    *std::to_chars(key + kKeyPrefix, key + sizeof key - 1, n).ptr = '\0';
    parameters.InsertSimpleArg(key, rows[n - 1].extension);
  }
  return parameters.EndOutput();
}

}  // namespace quondix::bench
