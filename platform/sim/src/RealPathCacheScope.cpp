// The scope of an export's real paths: the foundation's cache opened and closed.
// SPDX-License-Identifier: Apache-2.0
#include "velsim/sim/RealPathCacheScope.h"

#include "velsim/standin/Runtime.h"

namespace velsim {

RealPathCacheScope::RealPathCacheScope() { standin::Runtime::Get().realPaths.Open(); }
RealPathCacheScope::~RealPathCacheScope() { standin::Runtime::Get().realPaths.Close(); }

}  // namespace velsim
