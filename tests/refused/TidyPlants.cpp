// The faults clang-tidy is run for, which its checks (.clang-tidy) must find: a copy of
// each element in a range-for and a std::move of a const, which copies; the same code made
// right without QUONDIX_PLANT. scripts/check-tidy checks both before the tree.
// SPDX-License-Identifier: Apache-2.0
#include <string>
#include <vector>

std::size_t Planted(const std::vector<std::string>& names) {
  std::size_t size = 0;
#ifdef QUONDIX_PLANT
  for (const std::string name : names) size += name.size();  // refused: performance-for-range-copy
  const std::string ends = names.front() + names.back();
  const std::string kept = std::move(ends);  // refused: performance-move-const-arg
#else
  for (const std::string& name : names) size += name.size();
  const std::string kept = names.front() + names.back();
#endif
  return size + kept.size();
}
