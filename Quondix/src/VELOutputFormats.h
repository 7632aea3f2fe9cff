// The eleven output formats: the combo's lines, the file box's filter for each position,
// the extension the export writes for each label.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <array>

#include "VELString.h"
#include "VELUnicodeString.h"

enum class VELFilterGroup { Native3D, IgesStep, NativeDrawing, Exchange2D };

struct VELOutputFormat {
  const char* label;      // shown in the combo, stored in each row
  const char* extension;  // written by the export; null: the label itself
  VELFilterGroup group;   // offered by the file box
};

// The formats in combo position order. A function, so that the library keeps no static
// object; the table is built at compile time wherever it is used.
constexpr std::array<VELOutputFormat, 11> VELOutputFormatTable() {
  return {{
      {"KORAX", "korax", VELFilterGroup::IgesStep},
      {"VELPart/VELProduct", nullptr, VELFilterGroup::IgesStep},
      {"IGES 3D", "igs", VELFilterGroup::Native3D},
      {"STEP", "stp", VELFilterGroup::Native3D},
      {"VELDrawing", nullptr, VELFilterGroup::Exchange2D},
      {"DXF", "dxf", VELFilterGroup::NativeDrawing},
      {"DWG", "dwg", VELFilterGroup::NativeDrawing},
      {"IGES 2D", "ig2", VELFilterGroup::NativeDrawing},
      {"STEPZ", "stpZ", VELFilterGroup::Native3D},
      {"STEPXZ", "stpxZ", VELFilterGroup::Native3D},
      {"STEPX", "stpx", VELFilterGroup::Native3D},
  }};
}

struct VELFilterTexts {
  const char* pattern;
  const char* description;
};

// The file box's filter of each group, texts as the box shows them.
constexpr VELFilterTexts VELFilterTextsOf(VELFilterGroup group) {
  switch (group) {
    case VELFilterGroup::Native3D: return {"*.VELProduct;*.VELPart;*.VELShape", "(*.VELProduct,*.VELPart,*.VELShape)"};
    case VELFilterGroup::IgesStep:
      return {"*.igs;*.stp;*.step;*.stpZ;*.stpx;*.stpxZ", "(*.igs,*.stp,*.step;*.stpZ;*.stpx;*.stpxZ)"};
    case VELFilterGroup::NativeDrawing: return {"*.VELDrawing", "(*.VELDrawing)"};
    case VELFilterGroup::Exchange2D: return {"*.dwg;*.dxf;*.ig2", "(*.dwg;*.dxf;*.ig2)"};
  }
  return {"", ""};
}

// The group offered for a combo position: that format's, or the native drawing group
// for any position outside 0 to 10 (taken as unsigned), -1 for no selection included.
VELFilterGroup VELFilterGroupAt(int position);

// The extension for a row's label: the format's whose label equals it exactly, or the
// label itself when none does (the empty label included).
VELUnicodeString VELExtensionOf(const VELUnicodeString& label);
