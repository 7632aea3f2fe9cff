// A scope in which the stand-in resolves each distinct real path once: a host holds one
// for the length of one FillParametersFile call, whose rows share a handful of directories.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "velsim/sim/VELSimExport.h"

namespace velsim {

// While one lives, VELGetRealPath asks the system once per distinct path text and answers
// a repeated one from what it gave (the call is still made and recorded as always). The
// cache starts empty when the outermost scope opens and is dropped when it closes, so
// nothing resolved before the scope is trusted in it, and nothing resolved in it after.
class VELSIM_API RealPathCacheScope {
public:
  RealPathCacheScope();
  ~RealPathCacheScope();
  RealPathCacheScope(const RealPathCacheScope&) = delete;
  RealPathCacheScope& operator=(const RealPathCacheScope&) = delete;
};

}  // namespace velsim
