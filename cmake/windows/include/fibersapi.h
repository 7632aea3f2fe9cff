// Microsoft's header of the fiber-local storage functions, which Wine declares in winbase.h.
// SPDX-License-Identifier: Apache-2.0
#pragma once
#include <windows.h>
