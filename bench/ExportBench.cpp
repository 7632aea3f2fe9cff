// The export at scale: FillParametersFile over N rows whose directories exist, against
// the 2N real-path resolutions it cannot avoid.
#include <memory>

#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "VELBatchParameters.h"
#include "VELGetRealPath.h"

namespace quondix::bench {
namespace {

void Export(benchmark::State& state) {
  const JobDirectories job;
  const QuietSession session;
  const PanelPtr panel = MakeFilledPanel(job.Target(), job.Files(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    // The host's parameters are made and dropped outside the timing: they are its own.
    auto parameters = std::make_unique<VELBatchParameters>();
    int status = 0;
    HRESULT result = S_OK;
    state.SetIterationTime(Seconds([&] { result = panel->FillParametersFile(*parameters, status, nullptr); }));
    if (result < 0) state.SkipWithError("the export reported a failure");
  }
}

void Resolve(const VELUnicodeString& directory) {
  VELUnicodeString* real = nullptr;
  VELGetRealPath(directory, &real, 0);
  benchmark::DoNotOptimize(real);
  delete real;
}

void ExportFloor(benchmark::State& state) {
  const JobDirectories job;
  const QuietSession session;
  const std::vector<RowCells> rows = TakeRows(MakeFilledPanel(job.Target(), job.Files(static_cast<int>(state.range(0)))));
  for (auto _ : state) {
    state.SetIterationTime(Seconds([&] {
      for (const RowCells& row : rows) {
        Resolve(row[1]);
        Resolve(row[2]);
      }
    }));
  }
}

[[maybe_unused]] const bool registered = RegisterScaled("Export", Export) && RegisterScaled("ExportFloor", ExportFloor);

}  // namespace
}  // namespace quondix::bench
