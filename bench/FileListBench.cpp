// Adding and removing rows at scale: one OK of a file box with N files against the
// toolkit appending the same cells directly, and one press of Remove with every other
// row selected against one pass over the rows.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "DialogAccess.h"
#include "VELDlgMultiList.h"
#include "VELDlgPushButton.h"
#include "velsim/Widgets.h"

namespace quondix::bench {
namespace {

void Add(benchmark::State& state) {
  const JobDirectories job;
  const std::vector<std::string> files = job.Files(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const QuietSession session;
    const PanelPtr panel = MakePanel(job.Target());
    OpenFileBoxWith(*panel, files);
    state.SetIterationTime(Seconds([] { ConfirmBox(); }));
  }
}

// The list as the panel lays it out, without the panel.
void MakeFourColumns(VELDlgMultiList& list) {
  VELUnicodeString titles[4] = {"File", "Input directory", "Output directory", "Format"};
  list.SetColumnTitles(4, titles);
}

void AddFloor(benchmark::State& state) {
  const JobDirectories job;
  const std::vector<FileParts> files = SplitAll(job.Files(static_cast<int>(state.range(0))));
  const VELUnicodeString target(job.Target().c_str());
  const VELUnicodeString label(kFormatLabel);
  for (auto _ : state) {
    const QuietSession session;
    VELDlgMultiList list(nullptr, VELString("MtlFicTrans"));
    MakeFourColumns(list);
    state.SetIterationTime(Seconds([&] {
      for (const FileParts& file : files) {
        list.SetColumnItem(0, VELUnicodeString(file.name.c_str()), -1, 64);
        list.SetColumnItem(1, VELUnicodeString(file.directory.c_str()), -1, 64);
        list.SetColumnItem(2, target, -1, 64);
        list.SetColumnItem(3, label, -1, 64);
      }
    }));
  }
}

void Remove(benchmark::State& state) {
  const JobDirectories job;
  const std::vector<std::string> files = job.Files(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const QuietSession session;
    const PanelPtr panel = MakeFilledPanel(job.Target(), files);
    SelectEveryOtherRow(*panel);
    auto& remove = velsim::FindAs<VELDlgPushButton>(*panel, "_BtnRemoveFile");
    velsim::Input input{};
    state.SetIterationTime(Seconds([&] { input = velsim::DialogAccess::Press(remove); }));
    if (input != velsim::Input::Delivered) state.SkipWithError("the Remove button took no press");
  }
}

// Drops the rows named in `selected` (ascending) in one pass, keeping the others in order.
void DropSelected(std::vector<RowCells>& rows, const std::vector<std::size_t>& selected) {
  std::size_t kept = 0;
  auto next = selected.begin();
  for (std::size_t row = 0; row < rows.size(); ++row) {
    if (next != selected.end() && *next == row) {
      ++next;
      continue;
    }
    rows[kept++] = std::move(rows[row]);
  }
  rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(kept), rows.end());
}

void RemoveFloor(benchmark::State& state) {
  const JobDirectories job;
  const std::vector<std::string> files = job.Files(static_cast<int>(state.range(0)));
  std::vector<std::size_t> selected;
  for (std::size_t row = 0; row < files.size(); row += 2) selected.push_back(row);
  for (auto _ : state) {
    std::vector<RowCells> rows = RowsOf(files, job.Target());
    state.SetIterationTime(Seconds([&] { DropSelected(rows, selected); }));
    benchmark::DoNotOptimize(rows.data());
  }
}

BENCHMARK(Add)->Apply(Scaled);
BENCHMARK(AddFloor)->Apply(Scaled);
BENCHMARK(Remove)->Apply(Scaled);
BENCHMARK(RemoveFloor)->Apply(Scaled);

}  // namespace
}  // namespace quondix::bench
