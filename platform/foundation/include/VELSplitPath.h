// Path splitting: a path's directory part and its file name, in caller buffers.
#pragma once

#include "VELFoundationExport.h"

// The size of each buffer that VELSplitPath writes, the terminating zero included.
#define VEL_SPLIT_PATH_BUFFER_SIZE 264

// Writes the directory part (everything before the last '/' or '\') and the file name
// (everything after it) of the path, zero-terminated, into the two buffers, each of
// VEL_SPLIT_PATH_BUFFER_SIZE bytes. Returns 0; when either part does not fit, or the
// path is null, returns -1 and writes two empty texts: a part is never shortened.
VELFOUNDATION_API int VELSplitPath(const char* path, char* directory, char* fileName);
