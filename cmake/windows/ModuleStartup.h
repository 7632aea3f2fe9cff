// What every module of the Windows build does when it starts and when it ends: run its
// C++ static initialisers, and later the functions registered with atexit, its own.
// SPDX-License-Identifier: Apache-2.0
#pragma once

namespace quondix_startup {

// Makes the module's exit table and runs the initialisers in the .CRT$XC* sections.
void StartModule();
// Runs what atexit registered in this module, last registered first.
void EndModule();

}  // namespace quondix_startup
