// The eleven output formats: the combo's lines, the file box's filter for each position,
// the extension the export writes for each label.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <array>
#include <optional>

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

// The look-up's test of one format: whether a row's label is the format's label, exactly.
bool VELLabelIs(const VELUnicodeString& label, const VELOutputFormat& format);

// The format whose extension a row's label takes: the first with an extension whose label
// the row's is (VELLabelIs); none when no format's is (the empty label included). No label
// of the table passes another format's test, so a label that passes a format's test takes
// that format.
std::optional<VELOutputFormat> VELFormatOfLabel(const VELUnicodeString& label);

// The extension for a row's label, given the format it takes: the format's, or the label
// itself when it takes none.
VELUnicodeString VELExtensionOf(const VELUnicodeString& label, const std::optional<VELOutputFormat>& format);
inline VELUnicodeString VELExtensionOf(const VELUnicodeString& label) {
  return VELExtensionOf(label, VELFormatOfLabel(label));
}
