// The fuzzers' check of an invariant: a broken one is a finding, reported with what broke
// and ended with abort, so that libFuzzer keeps the input that broke it.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdio>
#include <cstdlib>

namespace quondix::fuzz {

inline void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

}  // namespace quondix::fuzz
