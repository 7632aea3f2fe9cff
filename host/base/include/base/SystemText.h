// The system's own words for why a call failed, as the host's messages quote them.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

namespace velbatch {

#ifdef _WIN32
// The system's text for a Windows error code (GetLastError's), as UTF-8, without the
// period and line break that end it; "error N" for a code that the system has no text for.
std::string WindowsErrorText(unsigned long code);
#endif

}  // namespace velbatch
