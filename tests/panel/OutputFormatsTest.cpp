// The two look-ups of the output format table: the file box's filter by combo position,
// the exported extension by a row's label.
// SPDX-License-Identifier: Apache-2.0
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ExpectedFilters.h"
#include "VELOutputFormats.h"

namespace quondix::test {
namespace {

std::string FilterAt(int position) {
  const VELFilterTexts texts = VELFilterTextsOf(VELFilterGroupAt(position));
  return std::string(texts.pattern) + "|" + texts.description;
}

TEST(OutputFormats, FilterGroupFollowsTheComboPosition) {
  const std::vector<std::pair<int, const char*>> cases = {
      {0, kIgesStep},
      {1, kIgesStep},
      {2, kNative3D},
      {3, kNative3D},
      {4, kExchange2D},
      {5, kNativeDrawing},
      {6, kNativeDrawing},
      {7, kNativeDrawing},
      {8, kNative3D},
      {9, kNative3D},
      {10, kNative3D},
      // Outside 0 to 10, taken as unsigned: no selection, past the end, far below zero.
      {-1, kNativeDrawing},
      {11, kNativeDrawing},
      {-100000, kNativeDrawing},
      {INT_MIN, kNativeDrawing},
      {INT_MAX, kNativeDrawing},
  };
  for (const auto& [position, filter] : cases) EXPECT_EQ(FilterAt(position), filter) << "position " << position;
}

TEST(OutputFormats, ExtensionFollowsTheWholeLabel) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"KORAX", "korax"},
      {"VELPart/VELProduct", "VELPart/VELProduct"},  // the label itself, slash included
      {"IGES 3D", "igs"},
      {"STEP", "stp"},
      {"VELDrawing", "VELDrawing"},
      {"DXF", "dxf"},
      {"DWG", "dwg"},
      {"IGES 2D", "ig2"},
      {"STEPZ", "stpZ"},
      {"STEPXZ", "stpxZ"},
      {"STEPX", "stpx"},  // not taken for "STEP"
      {"", ""},
      // Whole-text equality: no prefix, case folding or trimming.
      {"STE", "STE"},
      {"STEPXZZ", "STEPXZZ"},
      {"step", "step"},
      {" STEP", " STEP"},
      {"STEP ", "STEP "},
      {"Korax 3D", "Korax 3D"},
  };
  for (const auto& [label, extension] : cases)
    EXPECT_STREQ(VELExtensionOf(VELUnicodeString(label)).ConvertToChar(), extension) << "label '" << label << "'";
}

// The export takes the format of a row's label again for the next row that passes that
// format's test, which is the look-up's answer only while no label of the table passes
// another format's test.
TEST(OutputFormats, NoLabelPassesAnotherFormatsTest) {
  constexpr auto formats = VELOutputFormatTable();
  for (const VELOutputFormat& format : formats) {
    const VELUnicodeString label(format.label);
    for (const VELOutputFormat& other : formats)
      EXPECT_EQ(VELLabelIs(label, other), &format == &other) << format.label << " and " << other.label;
    const std::optional<VELOutputFormat> taken = VELFormatOfLabel(label);
    EXPECT_STREQ(taken ? taken->label : nullptr, format.extension ? format.label : nullptr) << format.label;
  }
}

}  // namespace
}  // namespace quondix::test
