// The memory of a large panel: the heap it takes at its peak, while the rows are added,
// and once they are in, against the bytes of its cell texts.
// SPDX-License-Identifier: Apache-2.0
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "HeapCounter.h"
#include "VELDlgMultiList.h"
#include "velsim/records/StringAccess.h"
#include "velsim/sim/Widgets.h"

namespace quondix::bench {
namespace {

constexpr double kMiB = 1024.0 * 1024.0;

// The bytes of every cell text of the panel's file list.
std::size_t CellTextBytes(const VELBatchFrame& panel) {
  const auto& list = velsim::FindAs<VELDlgMultiList>(panel, test::kFileList);
  std::size_t bytes = 0;
  VELUnicodeString cell;
  for (int row = 0; row < list.GetLineCount(); ++row)
    for (int column = 0; column < 4; ++column) {
      list.GetColumnItem(column, cell, row);
      bytes += static_cast<std::size_t>(velsim::StringAccess::ByteLength(cell));
    }
  return bytes;
}

// The panel is measured from before the factory makes it: the box's copy of the
// chosen paths counts, as the real box holds its selection too.
void Memory(benchmark::State& state) {
  const JobDirectories job;
  const std::vector<std::string> files = job.Files(static_cast<int>(state.range(0)));
  std::size_t peak = 0, held = 0, texts = 0;
  for (auto _ : state) {
    const QuietSession session;
    const std::size_t before = LiveHeapBytes();
    ResetHeapPeak();
    const PanelPtr panel = MakeFilledPanel(job.Target(), files);
    peak = PeakHeapBytes() - before;
    held = LiveHeapBytes() - before;
    texts = CellTextBytes(*panel);
  }
  const double budget = 3.0 * static_cast<double>(texts) + 16 * kMiB;
  state.counters["cell_text_MiB"] = static_cast<double>(texts) / kMiB;
  state.counters["peak_MiB"] = static_cast<double>(peak) / kMiB;
  state.counters["held_MiB"] = static_cast<double>(held) / kMiB;
  state.counters["budget_MiB"] = budget / kMiB;
  state.counters["peak_per_budget"] = static_cast<double>(peak) / budget;
}

BENCHMARK(Memory)->Arg(kGrowthFromRows)->Arg(kGoalRows)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quondix::bench
