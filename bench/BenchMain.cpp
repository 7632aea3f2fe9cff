// The benchmarks' main: Google Benchmark's, on an allocator that behaves alike at every
// job size.
// SPDX-License-Identifier: Apache-2.0
#include <malloc.h>

#include <benchmark/benchmark.h>

namespace {

// glibc keeps small freed blocks unmerged ("fast bins") until a free of 64 KiB or more
// merges them all at once, and it hands memory back to the system (and maps large blocks
// of their own) above thresholds that it moves as the program runs. The tables of a
// 100,000-row job lie above those thresholds and those of 10,000 rows below, so a growth
// would time glibc's thresholds rather than the code: a removal at 100,000 rows merges
// inside the press the blocks it freed, which at 10,000 rows happens after the clock
// stops (it grew 16 to 17 times from 10,000 to 100,000 rows that way, against 11 to 12
// without fast bins). Without fast bins every free merges at once, at every size; with
// the thresholds fixed, no block of a benchmark goes back to the system or comes from a
// mapping of its own. Every case and every floor runs on this allocator.
void SameAllocatorAtEverySize() {
  mallopt(M_MXFAST, 0);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);  // glibc's largest
}

}  // namespace

int main(int argc, char** argv) {
  SameAllocatorAtEverySize();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
