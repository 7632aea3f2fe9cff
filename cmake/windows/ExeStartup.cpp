// The entry of a console program of the Windows build: the runtime's arguments and
// environment, the program's static objects, then main; exit ends the process.
// SPDX-License-Identifier: Apache-2.0
#include <corecrt_startup.h>
#include <stdlib.h>  // NOLINT(modernize-deprecated-headers): the runtime's own __p___argc and __p___argv

#include "ModuleStartup.h"

int main(int argc, char** argv);

namespace {
void __cdecl EndProgram() { quondix_startup::EndModule(); }
}  // namespace

extern "C" int mainCRTStartup() {
  _set_app_type(_crt_console_app);
  _configure_narrow_argv(_crt_argv_unexpanded_arguments);
  _initialize_narrow_environment();
  quondix_startup::StartModule();
  // exit runs the runtime's own table, and through it this program's.
  _crt_atexit(EndProgram);
  // The start-up code is the one place that calls main.
#pragma clang diagnostic ignored "-Wmain"
  exit(main(*__p___argc(), *__p___argv()));
}
