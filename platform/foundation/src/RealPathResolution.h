// The system's part of real-path resolution, one implementation per system
// (VELGetRealPathPosix.cpp, VELGetRealPathWindows.cpp).
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

namespace velsim {

// The real form of an existing path as UTF-8 text: absolute, links and "." and ".."
// resolved, native separators; '/' and '\' both separate levels. An empty text when the
// path is empty, names nothing, or cannot be resolved.
std::string ResolveRealPath(const std::string& path);

}  // namespace velsim
