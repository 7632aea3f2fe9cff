// Wine's io.h, without its macros for the old POSIX names (open, sopen): Microsoft's
// declares them as functions, and a macro named open renames every member called open.
// SPDX-License-Identifier: Apache-2.0
#pragma once
#include_next <io.h>
#undef open
#undef sopen
