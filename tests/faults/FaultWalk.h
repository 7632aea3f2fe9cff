// The allocation-failure walk: an operation of the panel run with its k-th allocation
// failing, for every k it reaches, each run followed by a user carrying on.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "PanelFixture.h"

namespace quondix::test {

using Check = ::testing::AssertionResult;
using Mode = velsim::AllocationFaults::Mode;

// The two allocators a walk fails: the class-wide one, which every toolkit object comes
// from, and the nothrow array allocator, which the panel's arrays come from.
enum class Allocator { ClassWide, Arrays };

// What one run of the walk works on: its panel, null until made (or when the factory
// gave none).
struct Trial {
  PanelPtr panel;
  PanelUser User() { return PanelUser(*panel); }
};

// The fault of one run: the allocator failed, the mode, and whether the operation
// reached the armed allocation, which then failed.
struct Injected {
  Allocator allocator;
  Mode mode;
  bool reached;

  // Whether an array the operation asked for could not be had.
  bool ArrayFailed() const { return reached && allocator == Allocator::Arrays; }
};

// One operation as the walk runs it: the state before it (made with no fault armed), the
// operation itself (with the fault armed) and the outcome the user sees afterwards; and
// how many nothrow arrays the operation asks for when nothing fails.
struct FaultCase {
  const char* name;
  std::function<Check(Trial&)> prepare;
  std::function<Check(Trial&)> operate;
  std::function<Check(Trial&, const Injected&)> expect;
  std::uint64_t arrays = 0;
};

// Test names and failures show a case by its name.
inline void PrintTo(const FaultCase& fault, std::ostream* out) { *out << fault.name; }

// Runs the case with the k-th allocation of its operation from that allocator failing
// (and, with FromThenOn, every one after it), for k = 1, 2, ... until the operation
// completes without reaching the failure. Each run is a session of its own: after the
// outcome is checked, the user carries on with the panel, then destroys it, and nothing
// may be left. Success with the number of allocation points walked in `points`, or the
// first point whose outcome was wrong, and why.
Check WalkAllocationPoints(const FaultCase& fault, Mode mode, Allocator allocator, std::uint64_t& points);

// The user's carrying on with whatever the panel holds: every button that is wired does
// its job (a target, two files, a removal, an options dialog, the export), every button
// left unwired does nothing; both boxes are left open for the destructor to close.
Check CarryOn(Trial& trial);

// The export writes one input file and one folder with its extension per row, or, with
// no row, nothing at all and E_FAIL.
Check ExportsTheRows(Trial& trial);

// The walk's paths, none of them on the disk.
inline constexpr const char* kTarget = "/fz/out";
inline constexpr const char* kMissingDirectory = "/fz/missing";
inline constexpr const char* kInputFile = "/fz/in/part.VELPart";
inline std::string TooLongInputFile() { return "/fz/in/" + std::string(300, 'x') + ".VELPart"; }

// Small looks at the panel.
bool Exists(const Trial& trial, std::string_view name);
bool Placed(const Trial& trial, std::string_view name);
std::vector<std::vector<std::string>> Rows(const Trial& trial);
// The file list holds that many rows.
Check HasRows(const Trial& trial, std::size_t count);

}  // namespace quondix::test
