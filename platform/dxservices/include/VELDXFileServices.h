// The data-exchange services' file checks.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "VELDXServicesExport.h"
#include "VELUnicodeString.h"

class VELDXSERVICES_API VELDXFileServices {
public:
  // Whether the directory can receive converted files: 0 it can, 1 the path is not a
  // directory, 2 the directory may not be written, 3 the path does not exist; any other
  // value is possible too.
  static int IsAValidDirectory(VELUnicodeString& directory);
};
