// Included first in every file of the C++ standard library's build: what its Windows
// sources expect of Microsoft's headers beyond what Wine's give.
// SPDX-License-Identifier: Apache-2.0
#pragma once
#include <windows.h>
// winbase.h turns DeleteFile into DeleteFileA, the member of FILE_DISPOSITION_INFO too;
// the library calls the wide functions by their own names.
#undef DeleteFile
#ifndef SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE
#define SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE 0x2
#endif
