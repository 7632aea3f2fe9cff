// Each module (program or DLL) keeps its own table of exit functions, as the runtime's
// start-up code does for a Microsoft-built module: a DLL's static objects are destroyed
// when that DLL is unloaded, not when the process ends. The compiler registers every
// static destructor through atexit, so this file gives atexit to the module.
// SPDX-License-Identifier: Apache-2.0
#include "ModuleStartup.h"

#include <corecrt_startup.h>

namespace {

// The linker sorts the .CRT$XC* sections by name and puts them side by side: the compiler
// places a pointer to each translation unit's initialiser in .CRT$XCU, between these two.
#pragma section(".CRT$XCA", long, read)
#pragma section(".CRT$XCZ", long, read)
__declspec(allocate(".CRT$XCA")) _PVFV first_initialiser[] = {nullptr};
__declspec(allocate(".CRT$XCZ")) _PVFV last_initialiser[] = {nullptr};

_onexit_table_t exit_table;

}  // namespace

extern "C" int __cdecl atexit(void(__cdecl* function)()) {
  return _register_onexit_function(&exit_table, reinterpret_cast<_onexit_t>(function));
}

namespace quondix_startup {

void StartModule() {
  _initialize_onexit_table(&exit_table);
  // The pointers between the markers are read through a volatile view: the optimiser
  // would otherwise take the markers for separate one-element arrays.
  for (_PVFV const volatile* entry = first_initialiser + 1; entry < last_initialiser; ++entry) {
    if (*entry) (*entry)();
  }
}

void EndModule() { _execute_onexit_table(&exit_table); }

}  // namespace quondix_startup
