// The panel drawn as SVG: texts stay XML whatever they hold, and keep the layout's cells.
// SPDX-License-Identifier: Apache-2.0
#include "render/PanelPicture.h"

#include <gtest/gtest.h>

namespace velbatch {
namespace {

velsim::WidgetView Label(std::string title) {
  return {"VELDlgLabel", "label", std::move(title), 8, 2, velsim::GridPlacement{0, 0, 1, 1, 30}, {}, {}, {}, {}, {}};
}

velsim::WidgetView Frame(velsim::WidgetView child) {
  return {"VELDlgFrame", "frame", "", 8, 2, std::nullopt, {}, {}, {}, {}, {std::move(child)}};
}

TEST(PanelPicture, EscapesTextsAndReplacesControlCharacters) {
  const std::string svg = PanelPicture(Frame(Label("a<b&\"c\"\x01>")));
  EXPECT_TRUE(svg.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\""));
  EXPECT_NE(svg.find(">a&lt;b&amp;&quot;c&quot;\xEF\xBF\xBD&gt;</text>"), std::string::npos) << svg;
}

TEST(PanelPicture, StretchesEachTextToTheCellsItTakes) {
  // Two wide characters and one narrow one: five cells of nine pixels.
  EXPECT_NE(PanelPicture(Frame(Label("図面x"))).find("textLength=\"45\""), std::string::npos);
}

}  // namespace
}  // namespace velbatch
