// The bytes that the program holds on the heap, now and at their peak, counted by the
// global operator new and delete of the memory benchmark.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstddef>

namespace quondix::bench {

// Bytes allocated through the global operator new and not yet deleted.
std::size_t LiveHeapBytes();
// The most bytes live at once since the last ResetHeapPeak.
std::size_t PeakHeapBytes();
// Makes the peak the bytes live now.
void ResetHeapPeak();

}  // namespace quondix::bench
