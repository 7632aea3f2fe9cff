// Adding and removing rows at scale: one OK of a file box with N files against the least
// work that gives the same rows, and one press of Remove with every other row selected
// against the same removal from a plain array of rows.
// SPDX-License-Identifier: Apache-2.0
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "Floors.h"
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

// The floor (Floors.h) after the same setup as the OK, the panel's file box open with
// the files chosen, so that both allocate from the same heap.
void AddFloor(benchmark::State& state) {
  const JobDirectories job;
  const std::vector<std::string> files = job.Files(static_cast<int>(state.range(0)));
  const VELUnicodeString target(job.Target().c_str());
  const VELUnicodeString label(kFormatLabel);
  for (auto _ : state) {
    const QuietSession session;
    const PanelPtr panel = MakePanel(job.Target());
    OpenFileBoxWith(*panel, files);
    VELDlgMultiList list(nullptr, VELString("FloorList"), 0);
    MakeFourColumns(list);
    VELIFmuDialogBox* box = OpenOwnFileBox(files);
    state.SetIterationTime(Seconds([&] { AddSelection(box, list, target, label); }));
    if (velsim::User::Cancel() != velsim::Input::Delivered) state.SkipWithError("the panel's file box took no Cancel");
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

// The removal as a plain program makes it: it takes the selection into an array of its
// own, as the panel must take it from the list, drops the rows named in one pass over an
// array of rows, keeping the others in order, and lets the array go. It leaves out the
// Remove button's greying and the list's own bookkeeping of its selection. This is a
// reference, not a floor: the list does the same pass column by column, which frees a
// removed row's cells while they are at hand, and it comes out as fast or a little faster.
void RemoveSelected(std::vector<RowCells>& rows, const std::vector<int>& selection) {
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy is part of the work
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

// The reference works on the very cells a panel filled the same way held.
void RemoveReference(benchmark::State& state) {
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
                                         RegisterScaled("Remove", Remove) &&
                                         RegisterScaled("RemoveReference", RemoveReference);

}  // namespace
}  // namespace quondix::bench
