// The two look-ups of the output format table.
// SPDX-License-Identifier: Apache-2.0
#include "VELOutputFormats.h"

VELFilterGroup VELFilterGroupAt(int position) {
  constexpr auto formats = VELOutputFormatTable();
  const unsigned index = static_cast<unsigned>(position);
  return index < formats.size() ? formats[index].group : VELFilterGroup::NativeDrawing;
}

VELUnicodeString VELExtensionOf(const VELUnicodeString& label) {
  for (const VELOutputFormat& format : VELOutputFormatTable())
    if (format.extension && label == format.label) return VELUnicodeString(format.extension);
  return label;
}
