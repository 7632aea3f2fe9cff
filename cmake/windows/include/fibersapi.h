// Microsoft's header of the fiber-local storage functions, which Wine declares in winbase.h.
#pragma once
#include <windows.h>
