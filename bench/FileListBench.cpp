// Adding and removing rows at scale: one OK of a file box with N files against the
// toolkit appending the same cells directly, and one press of Remove with every other
// row selected against one pass over the rows.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "VELDlgMultiList.h"
#include "velsim/sim/User.h"
#include "velsim/sim/Widgets.h"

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

// Appends one row per file, as the panel's rows hold them.
void AppendRows(VELDlgMultiList& list, const std::vector<FileParts>& files, const VELUnicodeString& target,
                const VELUnicodeString& label) {
  for (const FileParts& file : files) {
    list.SetColumnItem(0, VELUnicodeString(file.name.c_str()), -1, velsim::kAppend);
    list.SetColumnItem(1, VELUnicodeString(file.directory.c_str()), -1, velsim::kAppend);
    list.SetColumnItem(2, target, -1, velsim::kAppend);
    list.SetColumnItem(3, label, -1, velsim::kAppend);
  }
}

// The floor appends after the same setup as the OK, the file box open with the files
// chosen, so that both allocate from the same heap.
void AddFloor(benchmark::State& state) {
  const JobDirectories job;
  const std::vector<std::string> paths = job.Files(static_cast<int>(state.range(0)));
  const std::vector<FileParts> files = SplitAll(paths);
  const VELUnicodeString target(job.Target().c_str());
  const VELUnicodeString label(kFormatLabel);
  for (auto _ : state) {
    const QuietSession session;
    const PanelPtr panel = MakePanel(job.Target());
    OpenFileBoxWith(*panel, paths);
    VELDlgMultiList list(nullptr, VELString(test::kFileList), 0);
    MakeFourColumns(list);
    state.SetIterationTime(Seconds([&] { AppendRows(list, files, target, label); }));
    if (velsim::User::Cancel() != velsim::Input::Delivered) state.SkipWithError("the file box took no Cancel");
  }
}

void Remove(benchmark::State& state) {
  const JobDirectories job;
  const std::vector<std::string> files = job.Files(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const QuietSession session;
    const PanelPtr panel = MakeFilledPanel(job.Target(), files);
    SelectEveryOtherRow(*panel);
    test::PanelUser user(*panel);
    velsim::Input input{};
    state.SetIterationTime(Seconds([&] { input = user.Press(test::kRemoveButton); }));
    if (input != velsim::Input::Delivered) state.SkipWithError("the Remove button took no press");
  }
}

// The least a removal does: it takes the selection into an array of its own, as the
// panel must take it from the list, drops the rows named in one pass, keeping the
// others in order, and lets the array go. Freeing that array after the cells is what
// makes the allocator merge the freed cells, in the floor as in the panel.
void RemoveSelected(std::vector<RowCells>& rows, const std::vector<int>& selection) {
  const std::vector<int> named(selection);
  std::size_t kept = 0;
  auto next = named.begin();
  for (std::size_t row = 0; row < rows.size(); ++row) {
    if (next != named.end() && static_cast<std::size_t>(*next) == row) {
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
  std::vector<int> selection;  // every other row, as the list holds it
  for (int row = 0; row < static_cast<int>(files.size()); row += 2) selection.push_back(row);
  for (auto _ : state) {
    const QuietSession session;
    std::vector<RowCells> rows = TakeRows(MakeFilledPanel(job.Target(), files));
    state.SetIterationTime(Seconds([&] { RemoveSelected(rows, selection); }));
    benchmark::DoNotOptimize(rows.data());
  }
}

[[maybe_unused]] const bool registered = RegisterScaled("Add", Add) && RegisterScaled("AddFloor", AddFloor) &&
                                          RegisterScaled("Remove", Remove) && RegisterScaled("RemoveFloor", RemoveFloor);

}  // namespace
}  // namespace quondix::bench
