// The check that a plug-in file is a whole shared library of this system, made before the
// system's loader maps it: a file cut short would fault inside the loader (SIGBUS).
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

#include "base/Result.h"

namespace velbatch {

// Nothing when the file can be loaded as a library of this system; else why not: it is no
// regular file, it is of another kind or machine, or its headers or the segments (sections
// on Windows) they name do not lie inside the file.
Status CheckLibraryFile(const std::string& file);

}  // namespace velbatch
