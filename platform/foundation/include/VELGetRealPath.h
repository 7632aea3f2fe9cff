// Real-path resolution of the foundation services.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "VELFoundationExport.h"
#include "VELTypes.h"
#include "VELUnicodeString.h"

// The real form of the path. *realPath, set to null by the caller, is afterwards either
// null (the path is kept) or a new string made with the global new, which the caller
// copies and deletes. Callers pass 0 as the mode. The contract leaves open whether the
// path is const and the result's type; callers ignore the result.
VELFOUNDATION_API HRESULT VELGetRealPath(const VELUnicodeString& path, VELUnicodeString** realPath, int mode);
