// The console test of an input, one way per system.
// SPDX-License-Identifier: Apache-2.0
#include "startup/ConsoleInput.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace velbatch {

#ifdef _WIN32
bool IsConsoleInput(int descriptor) {
  // Only a console has a console mode; _isatty is true for NUL and every other device.
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}
#else
bool IsConsoleInput(int descriptor) { return isatty(descriptor) != 0; }
#endif

}  // namespace velbatch
