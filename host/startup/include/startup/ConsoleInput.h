// Whether a person is typing at an input: a console on Windows, a terminal on POSIX.
// SPDX-License-Identifier: Apache-2.0
#pragma once

namespace velbatch {

// True when the descriptor reads from a console (Windows) or a terminal (POSIX). A
// character device that is neither, such as the null device, is no person typing,
// though the C runtime of Windows takes every character device for a terminal.
bool IsConsoleInput(int descriptor);

}  // namespace velbatch
