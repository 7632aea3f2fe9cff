// Real-path resolution of the foundation services.
#pragma once

#include "VELFoundationExport.h"
#include "VELTypes.h"
#include "VELUnicodeString.h"

// Resolves an existing path to its real form (absolute, symbolic links and "." and ".."
// resolved, native separators; '/' and '\' are both taken as separators on POSIX). On
// success stores in *realPath a new string made with the global new, which the caller
// deletes, and returns S_OK. When the path cannot be resolved, or realPath is null or
// already set, stores nothing and returns E_FAIL. The mode is unused and should be 0.
VELFOUNDATION_API HRESULT VELGetRealPath(const VELUnicodeString& path,
                                         VELUnicodeString** realPath, int mode);
