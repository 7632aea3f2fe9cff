// The entry of a DLL of the Windows build: its static objects are made when it is loaded
// and destroyed when it is unloaded (or when the process ends).
// SPDX-License-Identifier: Apache-2.0
#include <windows.h>

#include "ModuleStartup.h"

extern "C" BOOL WINAPI _DllMainCRTStartup(HINSTANCE, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) quondix_startup::StartModule();
  if (reason == DLL_PROCESS_DETACH) quondix_startup::EndModule();
  return TRUE;
}
