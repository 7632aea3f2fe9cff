// The file-menu service: selection boxes for the current document's environment.
#pragma once

#include <cstdint>

#include "VELFileMenuExport.h"
#include "VELIFmuDialogBox.h"
#include "VELTypes.h"

class VELDocument;

class VELFILEMENU_API VELFileMenuMethods {
public:
  // Style bit of a directory box; without it the box selects files.
  static constexpr std::uint32_t DirectoryBoxStyle = 0x10000000u;

  // Makes a selection box as a child of `parent`, hidden, with one reference that
  // belongs to the caller, and stores it in `box`. Returns S_OK, or a negative code with
  // `box` null when no box could be made.
  static HRESULT CreateCurrentDocEnvDialogBox(VELDialog* parent, const VELString& name,
                                              std::uint32_t style, VELIFmuDialogBox*& box,
                                              VELDocument* document);
};
