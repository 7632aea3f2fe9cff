// The switch that makes this program's nothrow array allocator fail, which the panel's
// arrays come from (the selection of an OK, the rows of a removal): the class-wide
// allocator's switch does not reach them, since they are no toolkit objects.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "velsim/records/AllocationFaults.h"

namespace quondix::test {

// Counts and fails every `new (std::nothrow) T[n]` of the program, as velsim::Allocations()
// does the class-wide allocations: armed, the k-th one from then on gives null (and with
// FromThenOn every later one). No session resets it: disarm it when done.
velsim::AllocationFaults& ArrayAllocations();

// Whether the panel's arrays come from this program's allocator. A Windows DLL allocates
// with the runtime linked into it, which no program can replace, so there the switch
// reaches nothing of the panel.
#ifdef _WIN32
inline constexpr bool kArraysOfThePanelReachable = false;
#else
inline constexpr bool kArraysOfThePanelReachable = true;
#endif

}  // namespace quondix::test
