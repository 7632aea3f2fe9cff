// The host's outcomes: a step's fault passed on by the return helpers, and an outcome read
// the wrong way, which stops the program with the fault's text in every build.
// SPDX-License-Identifier: Apache-2.0
#include <string>

#include <gtest/gtest.h>

#include "base/Result.h"

namespace velbatch {
namespace {

Result<int> Count(bool found) {
  if (!found) return Failure{"no such file", kBadScript};
  return 3;
}

Status CheckCount(bool found) {
  VELBATCH_RETURN_IF_FAILED(Count(found));
  return {};
}

Result<std::string> Described(bool found) {
  VELBATCH_ASSIGN_OR_RETURN(const int count, Count(found));
  return std::to_string(count) + " files";
}

TEST(Outcomes, PassOnTheFaultOfAStepThatFailed) {
  EXPECT_TRUE(CheckCount(true));
  ASSERT_TRUE(Described(true));
  EXPECT_EQ(*Described(true), "3 files");
  for (const Status& failed : {CheckCount(false), Status(Described(false).Fault())}) {
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.Fault().message, "no such file");
    EXPECT_EQ(failed.Fault().status, kBadScript);
  }
}

TEST(OutcomesDeathTest, ReadTheWrongWayStopTheProgramWithTheFault) {
  EXPECT_DEATH((void)*Count(false), "the value of a step that failed was read \\(its fault: no such file\\)");
  EXPECT_DEATH((void)Count(true).Fault(), "the fault of a step that went through was read");
  EXPECT_DEATH((void)Status().Fault(), "the fault of a step that went through was read");
}

}  // namespace
}  // namespace velbatch
