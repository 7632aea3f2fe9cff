// The trace when the memory runs out: its line is given up, never thrown into the panel's
// call, at whichever allocation it fails. A program of its own, whose whole allocator
// (every form of new and delete, on malloc) can be made to fail.
// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <new>

#include "TempDirectory.h"
#include "files/Trace.h"
#include "velsim/records/AllocationFaults.h"

namespace {

// The throwing allocator fails at the armed allocation: the host's code is linked into
// this program, and allocates through it.
velsim::AllocationFaults& Allocations() {
  static velsim::AllocationFaults faults;
  return faults;
}

void* Allocate(std::size_t size) {
  if (Allocations().NextShouldFail()) throw std::bad_alloc();
  if (void* storage = std::malloc(size ? size : 1)) return storage;
  throw std::bad_alloc();
}

void* AllocateOrNull(std::size_t size) noexcept {
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size); }
void operator delete(void* storage) noexcept { std::free(storage); }
void operator delete[](void* storage) noexcept { std::free(storage); }
void operator delete(void* storage, std::size_t) noexcept { std::free(storage); }
void operator delete[](void* storage, std::size_t) noexcept { std::free(storage); }
void operator delete(void* storage, const std::nothrow_t&) noexcept { std::free(storage); }
void operator delete[](void* storage, const std::nothrow_t&) noexcept { std::free(storage); }

namespace velbatch {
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

}  // namespace
}  // namespace velbatch
