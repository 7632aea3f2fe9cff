// Fuzzes the export against a per-row model of the format look-up: rows with any labels
// put into the file list (the table's, ones a byte away from them, any bytes), labels
// changed in place so that runs of them start and end anywhere, and exports the host
// answers with failures. After each step the list holds the model's rows; each export's
// batch calls are the model's, call for call, every row's extension looked up on its own.
// SPDX-License-Identifier: Apache-2.0
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ExportCheck.h"
#include "InputSession.h"
#include "PanelWidgets.h"
#include "Require.h"
#include "Steps.h"
#include "VELBatchFrame.h"
#include "VELDataExchangeBox.h"
#include "VELDlgMultiList.h"
#include "velsim/sim/Widgets.h"

namespace {

using quondix::fuzz::kNowhere;
using quondix::fuzz::Require;
using quondix::fuzz::Row;
using quondix::fuzz::Steps;

// What an input makes at the most. Each export goes over every row, and a fault of the
// reuse of an extension shows between two neighbouring rows: more rows and exports would
// reach nothing new, but the search would spend its time on them.
constexpr int kMostSteps = 96;
constexpr std::size_t kMostRows = 16;
constexpr int kMostExports = 4;

// A row's cells go in as the panel's own Add puts them: one call for each column, at the end.
constexpr int kAppend = -1;
constexpr unsigned long kAppendMode = 64;

class ExportDriver {
public:
  ExportDriver()
      : _panel(GetBatchFrame(nullptr, VELString(quondix::test::kPanelName))),
        _list(velsim::FindAs<VELDlgMultiList>(*_panel, quondix::test::kFileList)) {}

  // A row at the end of the list, unless it holds kMostRows.
  void Add(const Row& row) {
    if (_rows.size() == kMostRows) return;
    const std::string* cells[] = {&row.name, &row.inputDir, &row.outputDir, &row.label};
    for (int column = 0; column < 4; ++column)
      _list.SetColumnItem(column, cells[column]->c_str(), kAppend, kAppendMode);
    _rows.push_back(Cells(row));
  }

  void Relabel(std::size_t row, const std::string& label) {
    if (row >= _rows.size()) return;
    _list.SetColumnItem(3, label.c_str(), static_cast<int>(row), 0);
    _rows[row].label = quondix::fuzz::AsUnicode(label);
  }

  void Export(const std::optional<quondix::fuzz::BatchFault>& fault) {
    VELBatchParameters parameters;
    int status = 0;
    HRESULT result = S_OK;
    {
      const quondix::fuzz::RecordedExport recorded(fault);
      result = _panel->FillParametersFile(parameters, status, nullptr);
    }
    quondix::fuzz::CheckExport(velsim::BatchCallsOf(parameters), result, _rows);
    // The export changes nothing in the panel.
    quondix::fuzz::CheckRows(_list, _rows);
  }

  std::size_t RowCount() const { return _rows.size(); }
  bool HoldsEveryRow() const { return _list.GetLineCount() == static_cast<int>(_rows.size()); }

private:
  // A row as the list holds it: each cell's text up to a zero byte, as UTF-8.
  static Row Cells(const Row& row) {
    using quondix::fuzz::AsUnicode;
    return {AsUnicode(row.name), AsUnicode(row.inputDir), AsUnicode(row.outputDir), AsUnicode(row.label)};
  }

  quondix::fuzz::InputSession _session;  // made first, ended last
  std::unique_ptr<VELBatchFrame> _panel;
  VELDlgMultiList& _list;
  std::vector<Row> _rows;
};

// A label: the table's, one a byte away from it (a letter in the other case, a byte more
// or one less), or any bytes.
std::string Label(Steps& input) {
  const int kind = input.InRange(0, 4);
  std::string label = quondix::fuzz::LabelAt(input.InRange(0, 10));
  switch (kind) {
    case 0: return label;
    case 1: {
      const auto at = input.InRange<std::size_t>(0, label.size() - 1);
      label[at] = static_cast<char>(label[at] ^ 0x20);
      return label;
    }
    case 2: return label + static_cast<char>(input.Byte());
    case 3: return label.substr(0, label.size() - 1);
    default: return input.Text(24);
  }
}

// A directory no machine has, so that the export's real-path resolution keeps its text.
std::string Directory(Steps& input) { return kNowhere + (input.Bool() ? "/in" : "\\Ausgabe Ü"); }

enum class Action : std::uint8_t { Add, Relabel, Export };

// Rows are added more often than anything else, so that runs of labels grow.
constexpr Action kActions[] = {Action::Add, Action::Add, Action::Relabel, Action::Export};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Steps input(data, size);
  ExportDriver driver;
  int exports = 0;
  for (int step = 0; step < kMostSteps && input.More(); ++step) {
    switch (input.Pick(kActions)) {
      case Action::Add: driver.Add({input.Text(16), Directory(input), Directory(input), Label(input)}); break;
      case Action::Relabel: {
        const auto row = input.InRange<std::size_t>(0, 255) % (driver.RowCount() + 1);
        driver.Relabel(row, Label(input));
        break;
      }
      case Action::Export: {
        const auto fault = quondix::fuzz::ReadBatchFault(input);
        if (exports++ < kMostExports) driver.Export(fault);
        break;
      }
    }
    Require(driver.HoldsEveryRow(), "the list holds every row put into it");
  }
  driver.Export(std::nullopt);
  return 0;
}
