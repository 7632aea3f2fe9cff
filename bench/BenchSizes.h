// The job sizes that every timed case runs at, and those its goals are checked at: named
// once, for the benchmarks that run them and the report that reads their results.
// SPDX-License-Identifier: Apache-2.0
#pragma once

namespace quondix::bench {

inline constexpr long kSmallJobRows = 1'000;
inline constexpr long kGrowthFromRows = 10'000;  // the growth is measured from here to kGoalRows
inline constexpr long kGoalRows = 100'000;       // where every goal is checked

struct JobSize {
  long rows;
  int calls;  // fewer for the larger jobs, whose setup is long
};
inline constexpr JobSize kJobSizes[] = {{kSmallJobRows, 100}, {kGrowthFromRows, 20}, {kGoalRows, 3}};

}  // namespace quondix::bench
