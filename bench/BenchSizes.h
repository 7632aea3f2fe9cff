// The job sizes that every timed case runs at, and those its goals are checked at: named
// once, for the benchmarks that run them and the report that reads their results.
// SPDX-License-Identifier: Apache-2.0
#pragma once

namespace quondix::bench {

inline constexpr long kSmallJobRows = 1'000;
inline constexpr long kGrowthFromRows = 10'000;   // the panel's growth is measured from here to kGoalRows
inline constexpr long kGoalRows = 100'000;        // where every goal is checked
inline constexpr long kLargeJobRows = 1'000'000;  // velbatch's largest job, run when asked (scripts/bench --large)

struct JobSize {
  long rows;
  int calls;  // fewer for the larger jobs, whose setup is long
};
inline constexpr JobSize kJobSizes[] = {{kSmallJobRows, 100}, {kGrowthFromRows, 20}, {kGoalRows, 3}};
// velbatch end to end runs at those sizes and at the largest; its growth is measured from
// kGoalRows to kLargeJobRows.
inline constexpr JobSize kHostJobSizes[] = {
    {kSmallJobRows, 20}, {kGrowthFromRows, 5}, {kGoalRows, 2}, {kLargeJobRows, 1}};

}  // namespace quondix::bench
