// A fuzzer that works in a scratch directory of its own, so that the relative paths of
// its inputs name files there, never in the checkout it was started from.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

namespace quondix::fuzz {

// For LLVMFuzzerInitialize: makes each path among libFuzzer's arguments absolute (a
// finding goes to the working directory it started in unless one says where), makes a
// new directory /tmp/<prefix>-XXXXXX (with `inMemory`, /dev/shm/<prefix>-XXXXXX where
// the system has that file system in memory, on which making and removing entries costs
// least), names it in the log and moves there. The directory goes when the fuzzer ends;
// after a finding, which ends it at once, it stays with what the input left there. Gives
// its absolute path.
std::string WorkInScratchDirectory(int& argc, char**& argv, const char* prefix, bool inMemory = false);

}  // namespace quondix::fuzz
