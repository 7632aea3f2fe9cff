// The two look-ups of the output format table.
// SPDX-License-Identifier: Apache-2.0
#include "VELOutputFormats.h"

VELFilterGroup VELFilterGroupAt(int position) {
  constexpr auto formats = VELOutputFormatTable();
  // A position of -1 wraps to the largest unsigned value, so the single upper-bound test rejects
  // negatives too.
  const unsigned index = static_cast<unsigned>(position);
  return index < formats.size() ? formats[index].group : VELFilterGroup::NativeDrawing;
}

bool VELLabelIs(const VELUnicodeString& label, const VELOutputFormat& format) { return label == format.label; }

std::optional<VELOutputFormat> VELFormatOfLabel(const VELUnicodeString& label) {
  // Formats with a null extension are passed over, so "VELDrawing" finds none and VELExtensionOf
  // hands back the label itself.
  for (const VELOutputFormat& format : VELOutputFormatTable())
    if (format.extension && VELLabelIs(label, format)) return format;
  return std::nullopt;
}

VELUnicodeString VELExtensionOf(const VELUnicodeString& label, const std::optional<VELOutputFormat>& format) {
  // A format found by VELFormatOfLabel has a non-null extension, as this construction needs: "IGES
  // 3D" gives "igs".
  return format ? VELUnicodeString(format->extension) : label;
}
