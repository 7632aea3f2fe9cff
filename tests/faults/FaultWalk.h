// The allocation-failure walk: an operation of the panel run with its k-th class-wide
// allocation failing, for every k it reaches, each run followed by a user carrying on.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "PanelFixture.h"

namespace quondix::test {

using Mode = velsim::AllocationFaults::Mode;

// What one run of the walk works on: its panel, null until made (or when the factory
// gave none).
struct Trial {
  PanelPtr panel;
  PanelUser User() { return PanelUser(*panel); }
};

// The fault of one run: its mode, and whether the operation reached the armed
// allocation, which then failed.
struct Injected {
  Mode mode;
  bool reached;
};

// One operation as the walk runs it: the state before it (made with no fault armed), the
// operation itself (with the fault armed) and the outcome the user sees afterwards.
struct FaultCase {
  const char* name;
  std::function<void(Trial&)> prepare;
  std::function<void(Trial&)> operate;
  std::function<void(Trial&, const Injected&)> expect;
};

// Test names and failures show a case by its name.
inline void PrintTo(const FaultCase& fault, std::ostream* out) { *out << fault.name; }

// Runs the case with the k-th class-wide allocation of its operation failing (and, with
// FromThenOn, every one after it), for k = 1, 2, ... until the operation completes
// without reaching the failure. Each run is a session of its own: after the outcome is
// checked, the user carries on with the panel, then destroys it, and nothing may be left.
// Returns the number of allocation points walked.
std::uint64_t WalkAllocationPoints(const FaultCase& fault, Mode mode);

// The user's carrying on with whatever the panel holds: every button that is wired does
// its job (a target, two files, a removal, an options dialog, the export), every button
// left unwired does nothing; both boxes are left open for the destructor to close.
void CarryOn(Trial& trial);

// The export writes one input file and one folder with its extension per row, or, with
// no row, nothing at all and E_FAIL.
void ExpectExportOfTheRows(Trial& trial);

// The walk's paths, none of them on the disk.
inline constexpr const char* kTarget = "/fz/out";
inline constexpr const char* kMissingDirectory = "/fz/missing";
inline constexpr const char* kInputFile = "/fz/in/part.VELPart";
inline std::string TooLongInputFile() { return "/fz/in/" + std::string(300, 'x') + ".VELPart"; }

// Small looks at the panel.
bool Exists(const Trial& trial, std::string_view name);
bool Placed(const Trial& trial, std::string_view name);
std::vector<std::vector<std::string>> Rows(const Trial& trial);
// The directory the next directory box starts in ("" for none); the box is cancelled.
std::string NextDirectoryBoxStart(Trial& trial);

}  // namespace quondix::test
