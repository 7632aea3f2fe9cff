// The export at scale: FillParametersFile over N rows whose directories exist, as the
// host calls it, against the least work that makes the same calls.
// SPDX-License-Identifier: Apache-2.0
#include <memory>

#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "Floors.h"
#include "VELBatchParameters.h"
#include "VELDlgMultiList.h"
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

// The floor (Floors.h) reads the list of a panel filled the same way.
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
