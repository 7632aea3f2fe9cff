// The application frame: the main window's services that a panel may ask for.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "VELAppFrameExport.h"

class VELAPPFRAME_API VELApplicationFrame {
public:
  // Shows the busy cursor until the application ends it.
  static void SetBusyCursor();
};
