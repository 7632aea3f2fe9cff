// The layout that the text and the picture of the panel share: every shown widget's
// place and size in character cells, from the toolkit's tree and grid.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "render/TextCells.h"
#include "velsim/sim/Widgets.h"

namespace velbatch {

enum class Shape { Label, Button, Editor, Combo, List, Container };

struct Placed {
  Shape shape;
  const velsim::WidgetView* widget;
  int x, y, width, height;  // in character cells
  bool disabled;
};

struct PanelLayout {
  int width = 0, height = 0;
  std::vector<Placed> items;  // a container before what it holds
};

// What the widget is drawn as: from its kind, a container when it holds anything.
Shape ShapeOf(const velsim::WidgetView& view);

// Lays the tree out: placed children in their parent's grid (columns and rows that hold
// nothing take no room), children without a cell stacked below them, hidden ones left
// out. The views must outlive the layout.
PanelLayout LayOut(const velsim::WidgetView& panel);

// What the shapes show, shared by both drawings.
constexpr std::string_view kDisabledMark = " (disabled)";
constexpr int kEditorMinimum = 24;
// The width of each column of a list: its title, its cells and its own width, whichever
// is widest.
std::vector<int> ListColumnWidths(const velsim::ListView& list);
// The text in a combo: its selected line, or nothing.
std::string ComboText(const velsim::ComboView& combo);
// The lines a container shows beneath its children (a dialog's settings names).
const std::vector<std::string>& ContainerLines(const velsim::WidgetView& widget);
// The space a container's border and title take around its content.
struct Inset {
  int x, y;
};
Inset ContainerInset(const velsim::WidgetView& widget);

}  // namespace velbatch
