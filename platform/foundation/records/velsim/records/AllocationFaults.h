// The switch that makes the class-wide allocator fail: which allocation from now on
// gives null, once or from then on, and whether the run reached it.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>

#include "VELFoundationExport.h"

namespace velsim {

// Allocation failure injection for the class-wide allocator.
class VELFOUNDATION_API AllocationFaults {
public:
  enum class Mode { Once, FromThenOn };
  // Makes the k-th class-wide allocation from now on (k from 1) give null; with
  // FromThenOn, every later one too.
  void Arm(std::uint64_t k, Mode mode) noexcept;
  void Disarm() noexcept { _armed = false; }
  // Called by the allocator: true when this allocation is to fail.
  bool NextShouldFail() noexcept;
  // Class-wide allocations since the last Arm or ResetCount.
  std::uint64_t Count() const noexcept { return _count; }
  void ResetCount() noexcept { _count = 0; }
  // True once the armed allocation was reached.
  bool Reached() const noexcept { return _reached; }

private:
  std::uint64_t _count = 0;
  std::uint64_t _target = 0;
  Mode _mode = Mode::Once;
  bool _armed = false;
  bool _reached = false;
};

}  // namespace velsim
