// What the benchmarks' jobs share with the program of velbatch's floor: the format they
// choose and how a failed setup is said.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <stdexcept>
#include <string>

namespace quondix::bench {

// The format chosen for every benchmark job, and the extension of its files.
inline constexpr const char* kFormatLabel = "STEP";
inline constexpr const char* kFormatExtension = "stp";

// Throws std::runtime_error, saying that the benchmark's setup failed and what, unless
// the condition holds.
inline void Require(bool condition, const std::string& what) {
  if (!condition) throw std::runtime_error("benchmark setup failed: " + what);
}

}  // namespace quondix::bench
