// A step's Status and Result dropped by their caller, which the build must refuse (their
// [[nodiscard]], with warnings as errors); the same caller made right without QUONDIX_PLANT.
// SPDX-License-Identifier: Apache-2.0
#include "base/Result.h"

namespace velbatch {
namespace {

Status Step() { return {}; }
Result<int> Count() { return 1; }

}  // namespace

int Planted() {
#ifdef QUONDIX_PLANT
  Step();   // refused: nodiscard
  Count();  // refused: nodiscard
  return 0;
#else
  if (const Status step = Step(); !step) return step.Fault().status;
  const Result<int> count = Count();
  return count ? *count : count.Fault().status;
#endif
}

}  // namespace velbatch
