// The file-menu service: selection boxes for the current document's environment.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>

#include "VELFileMenuExport.h"
#include "VELIFmuDialogBox.h"
#include "VELTypes.h"

class VELDocument;

class VELFILEMENU_API VELFileMenuMethods {
public:
  // Makes a selection box under `parent` and stores it in `box`. A negative result means
  // that no box was made; otherwise a non-null box exists, is not yet visible, and
  // carries one reference that belongs to the caller. The style's bit 0x10000000 makes
  // a directory box, which reports the chosen directory; without it the box selects files.
  static HRESULT CreateCurrentDocEnvDialogBox(VELDialog* parent, const VELString& name, std::uint32_t style,
                                              VELIFmuDialogBox*& box, VELDocument* document);
};
