// How much the stand-in's VELSplitPath writes into each of its caller's buffers.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstddef>

namespace velsim {

// The smallest buffer a caller of VELSplitPath may pass, the terminating zero included;
// the split never writes more. A part that does not fit leaves both buffers empty, which
// no path of a file gives.
inline constexpr std::size_t kSplitPathBufferSize = 257;

}  // namespace velsim
