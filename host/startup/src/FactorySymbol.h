// The check that a plug-in's GetBatchFrame is a function of its code, made before it is
// called: a variable of that name would be jumped into and crash the host.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "base/Result.h"

namespace velbatch {

// Nothing when the symbol, found in the loaded library, is a function in an executable
// part of it: on POSIX systems an ELF function symbol in an executable segment, on Windows
// an export into an executable section of the library's image. Else why not.
Status CheckFactorySymbol(void* library, void* symbol);

}  // namespace velbatch
