// The memory running out in the host: the trace's line is given up, never thrown into the
// panel's call, at whichever allocation it fails; and velbatch under a limit of memory
// stops with status 1, says what it was doing, and leaves no file written in part.
// SPDX-License-Identifier: Apache-2.0
#include <cstdlib>
#include <new>

#include "TempDirectory.h"
#include "VelbatchRun.h"
#include "files/Trace.h"
#include "velsim/records/AllocationFaults.h"

namespace {

// This program's throwing allocator fails at the armed allocation: the host's own code is
// linked into the program, and allocates through it.
velsim::AllocationFaults& Allocations() {
  static velsim::AllocationFaults faults;
  return faults;
}

}  // namespace

void* operator new(std::size_t size) {
  if (Allocations().NextShouldFail()) throw std::bad_alloc();
  if (void* storage = std::malloc(size ? size : 1)) return storage;
  throw std::bad_alloc();
}
void operator delete(void* storage) noexcept { std::free(storage); }
void operator delete(void* storage, std::size_t) noexcept { std::free(storage); }

namespace velbatch::test {
namespace {

namespace fs = std::filesystem;

// Fails the k-th allocation of each call of the sink, once and from then on, for every k
// that the call reaches: the call returns each time, and the trace then says that it
// lacks a call.
TEST(OutOfMemory, TheTraceGivesUpALineAndThrowsNothing) {
  const velsim::JournalEntry entry{"VELBatchParameters::InsertFolder",
                                   {std::string("OutputFolder"), std::string(300, 'p'), std::int64_t{1}, nullptr},
                                   std::int64_t{0}};
  for (const auto mode : {velsim::AllocationFaults::Mode::Once, velsim::AllocationFaults::Mode::FromThenOn}) {
    bool reached = true;
    for (std::uint64_t k = 1; reached; ++k) {
      const quondix::test::TempDirectory directory;
      Trace trace;
      ASSERT_TRUE(trace.Open(directory.Text("t.jsonl")));
      const velsim::Journal::Sink sink = trace.Sink();
      Allocations().Arm(k, mode);
      sink(entry);
      Allocations().Disarm();
      reached = Allocations().Reached();
      const Status finished = trace.Finish(true);
      ASSERT_EQ(static_cast<bool>(finished), !reached) << "allocation " << k;
      if (reached) {
        EXPECT_NE(finished.Fault().message.find("the memory ran out as a call was written"), std::string::npos)
            << finished.Fault().message;
      }
      EXPECT_EQ(fs::exists(directory.Path() / "t.jsonl"), !reached) << "allocation " << k;
    }
  }
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLimitsTheAddressSpace = false;  // the sanitizer reserves more than any limit leaves
#else
constexpr bool kLimitsTheAddressSpace = true;
#endif

class MemoryLimit : public JobFolder {
protected:
  // velbatch under a limit of its address space, in KiB.
  Outcome Under(std::size_t kib, const std::vector<std::string>& options) {
    return Velbatch(options, root, "", VELBATCH_FILE, {"ulimit -v " + std::to_string(kib) + ";", ""});
  }
  // The least limit, to a MiB, under which velbatch starts and runs an empty job.
  std::size_t StartingLimit() {
    Touch(root / "empty.job");
    std::size_t low = 1 << 10, high = 1 << 20;  // 1 MiB does not start it, 1 GiB does
    while (high - low > 1 << 10) {
      const std::size_t middle = (low + high) / 2;
      (Under(middle, {"empty.job"}).status == 0 ? high : low) = middle;
    }
    return high;
  }
};

// A job of many rows under a limit just above what starting takes, at a few limits, so
// that the memory runs out at different steps: each run stops with status 1, naming the
// step, and keeps the old files whole.
TEST_F(MemoryLimit, StopsTheRunSayingWhatItWasDoing) {
  if (!kLimitsTheAddressSpace) GTEST_SKIP() << "the sanitizers reserve more address space than any limit leaves";
  std::string script = "press _BtnBrowseTargetDir\nchoose out\nok\npress _BtnAddFile\nchoose";
  for (int row = 0; row < 50'000; ++row) script += " in/part" + std::to_string(row) + ".VELPart";
  WriteFile(root / "big.job", script + "\nok\nexport\n");
  const std::size_t start = StartingLimit();
  for (const std::size_t more : {8 << 10, 24 << 10, 48 << 10}) {
    WriteFile(root / "t.jsonl", kOldTrace);
    WriteFile(root / "p.json", kOldParameters);
    const Outcome run = Under(start + more, {"--trace", "t.jsonl", "--output", "p.json", "big.job"});
    EXPECT_EQ(run.status, 1) << start + more << " KiB: " << run.err;
    EXPECT_TRUE(run.err.starts_with("velbatch: the memory ran out while ")) << run.err;
    EXPECT_EQ(ReadFile(root / "t.jsonl"), kOldTrace);
    EXPECT_EQ(ReadFile(root / "p.json"), kOldParameters);
    for (const auto& entry : fs::directory_iterator(root))
      EXPECT_NE(entry.path().extension(), ".tmp") << "a temporary file was left: " << entry.path();
  }
}

}  // namespace
}  // namespace velbatch::test
