// Path splitting: a path's directory part and its file name, in the caller's buffers.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "VELFoundationExport.h"

// Writes the path's directory part and its file name with extension, zero-terminated,
// into the two buffers, never past them. Each buffer holds more than 256 and at most 272
// bytes; no length is passed, so the caller fixes the size within that range.
VELFOUNDATION_API void VELSplitPath(const char* path, char* directory, char* fileName);
