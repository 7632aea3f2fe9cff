// The panel drawn as text from a widget tree made by hand: grid cells, spans, empty
// tracks, hidden and disabled widgets, wide characters, and the list's selection.
// SPDX-License-Identifier: Apache-2.0
#include "render/PanelText.h"

#include <gtest/gtest.h>

namespace velbatch {
namespace {

using velsim::WidgetView;

WidgetView Widget(std::string className, std::string title, int row, int column, int columns = 1) {
  WidgetView view{std::move(className),
                  "w",
                  std::move(title),
                  8,
                  2,
                  velsim::GridPlacement{row, column, columns, 1, 30},
                  {},
                  {},
                  {},
                  {},
                  {}};
  return view;
}

WidgetView Frame(std::vector<WidgetView> children, std::string title = "") {
  WidgetView frame{"VELDlgFrame", "frame", std::move(title), 8, 2, std::nullopt, {}, {}, {}, {}, std::move(children)};
  return frame;
}

TEST(PanelText, PlacesWidgetsInTheirCellsAndSkipsEmptyTracks) {
  // Columns 1 and 2 hold nothing: they take no room, only one gap. Row 3 is empty: one blank line.
  const std::string text = PanelText(Frame({Widget("VELDlgLabel", "Name", 0, 0), Widget("VELDlgLabel", "Value", 0, 3),
                                            Widget("VELDlgPushButton", "Go", 4, 3)}));
  EXPECT_EQ(text,
            "Name  Value\n"
            "\n"
            "      [ Go ]\n");
}

TEST(PanelText, WidensTheLastSpannedColumnForAWideCell) {
  const std::string text =
      PanelText(Frame({Widget("VELDlgLabel", "A", 0, 0), Widget("VELDlgLabel", "B", 0, 1),
                       Widget("VELDlgLabel", "a long title", 1, 0, 2), Widget("VELDlgLabel", "C", 0, 2)}));
  EXPECT_EQ(text,
            "A  B          C\n"
            "a long title\n");
}

TEST(PanelText, LeavesOutHiddenWidgetsAndMarksDisabledOnes) {
  WidgetView hidden = Widget("VELDlgLabel", "Hidden", 0, 0);
  hidden.visibility = velsim::kHidden;
  WidgetView disabled = Widget("VELDlgPushButton", "Remove", 1, 0);
  disabled.sensitivity = velsim::kDisabled;
  EXPECT_EQ(PanelText(Frame({hidden, disabled}, "Box")),
            "+- Box -----------------+\n"
            "| [ Remove ] (disabled) |\n"
            "+-----------------------+\n");
}

TEST(PanelText, GivesEachCharacterItsCellsAndMarksSelectedRows) {
  WidgetView list = Widget("VELDlgMultiList", "", 0, 0);
  // The second row's "é" is an e with a combining acute accent: one cell.
  list.list = velsim::ListView{{{"Name", 4}, {"Dir", 3}}, 2, 2, {{"部品", "é"}, {"ab", "e\xCC\x81"}}, {1}};
  WidgetView after = Widget("VELDlgLabel", "|", 0, 1);
  EXPECT_EQ(PanelText(Frame({list, after})),
            "+------+-----+  |\n"
            "| Name | Dir |\n"
            "+------+-----+\n"
            "| 部品 | é   |\n"
            "> ab   | e\xCC\x81   |\n"
            "+------+-----+\n");
}

}  // namespace
}  // namespace velbatch
