// The export at scale: FillParametersFile over N rows whose directories exist, as the
// host calls it, against the least work that makes the same calls.
#include <charconv>
#include <cstring>
#include <memory>
#include <string_view>

#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "VELBatchParameters.h"
#include "VELDlgMultiList.h"
#include "VELGetRealPath.h"
#include "velsim/records/StringAccess.h"
#include "velsim/sim/RealPathCacheScope.h"
#include "velsim/sim/Widgets.h"

namespace quondix::bench {
namespace {

// The host's parameters are made and dropped outside the timing: they are its own.
template <class Fill>
void TimeFilling(benchmark::State& state, Fill&& fill) {
  for (auto _ : state) {
    auto parameters = std::make_unique<VELBatchParameters>();
    HRESULT result = S_OK;
    state.SetIterationTime(Seconds([&] { result = fill(*parameters); }));
    if (result < 0) state.SkipWithError("the export reported a failure");
  }
}

// The export as the host makes it: in a scope that resolves each directory once.
void Export(benchmark::State& state) {
  const JobDirectories job;
  const QuietSession session;
  const PanelPtr panel = MakeFilledPanel(job.Target(), job.Files(static_cast<int>(state.range(0))));
  TimeFilling(state, [&](VELBatchParameters& parameters) {
    const velsim::RealPathCacheScope resolvedOnce;
    int status = 0;
    return panel->FillParametersFile(parameters, status, nullptr);
  });
}

std::string_view Bytes(const VELUnicodeString& text) {
  return {text.ConvertToChar(), static_cast<std::size_t>(velsim::StringAccess::ByteLength(text))};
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

// The least work that gives the same result, the same batch parameters and the same
// calls as the host sees them: each row's four cells read once through the list, as
// anything but the list itself must read them; both directories resolved through the
// foundation in the same scope and order as the export resolves them, their real forms
// kept as handed out; the label's extension looked up; then the 3N calls, each input
// path joined in one buffer and each row's number written in place. It leaves out the
// panel's own way there (its three lists of Unicode strings and the working strings it
// joins and numbers), which neither the host nor the parameters see.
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

// The floor reads the list of a panel filled the same way.
void ExportFloor(benchmark::State& state) {
  const JobDirectories job;
  const QuietSession session;
  const PanelPtr panel = MakeFilledPanel(job.Target(), job.Files(static_cast<int>(state.range(0))));
  const auto& list = velsim::FindAs<VELDlgMultiList>(*panel, test::kFileList);
  TimeFilling(state, [&](VELBatchParameters& parameters) { return FillFromList(list, parameters); });
}

[[maybe_unused]] const bool registered = RegisterScaled("Export", Export) && RegisterScaled("ExportFloor", ExportFloor);

}  // namespace
}  // namespace quondix::bench
