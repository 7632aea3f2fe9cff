// Measuring widgets and placing them in their parents' grids.
// SPDX-License-Identifier: Apache-2.0
#include "render/Layout.h"

#include <algorithm>
#include <map>
#include <optional>

namespace velbatch {

namespace {

constexpr int kColumnGap = 2;

}  // namespace

Shape ShapeOf(const velsim::WidgetView& view) {
  if (view.list) return Shape::List;
  if (view.combo) return Shape::Combo;
  if (view.editor) return Shape::Editor;
  if (view.className.ends_with("PushButton")) return Shape::Button;
  if (!view.children.empty() || !view.settingsNames.empty()) return Shape::Container;
  return Shape::Label;
}

namespace {

// A widget measured, with its children placed relative to its own corner.
struct Node {
  Shape shape;
  const velsim::WidgetView* view;
  int width, height;
  // A std::pair may not hold Node while Node is incomplete (clang refuses it): each
  // child is a struct of its own, completed right after Node, with the pair's names.
  struct Child;
  std::vector<Child> children;
};

struct Node::Child {
  Node first;
  std::pair<int, int> second;  // where the child sits
};

Node Measure(const velsim::WidgetView& view);

// Sizes of the grid's tracks (columns or rows): each item's span must fit its extent.
struct Track {
  int start, span, extent;
};

struct Tracks {
  std::map<int, int> offsets;  // by track index
  int total;
};

// The offset of each track index: the spans of one track are widened first, then the
// wider ones make up what they still lack in their last track. Empty tracks take no room,
// and a run of empty tracks between used ones becomes one gap.
Tracks LayTracks(std::vector<Track> items, int gap, int emptyGap) {
  std::map<int, int> size;
  for (const Track& item : items)
    for (int i = item.start; i < item.start + item.span; ++i) size.try_emplace(i, 0);
  std::stable_sort(items.begin(), items.end(), [](const Track& a, const Track& b) { return a.span < b.span; });
  for (const Track& item : items) {
    int covered = gap * (item.span - 1);
    for (int i = item.start; i < item.start + item.span; ++i) covered += size[i];
    if (covered < item.extent) size[item.start + item.span - 1] += item.extent - covered;
  }
  Tracks tracks{{}, 0};
  std::optional<int> previous;
  for (const auto& [index, extent] : size) {
    if (previous) tracks.total += index == *previous + 1 ? gap : emptyGap;
    tracks.offsets[index] = tracks.total;
    tracks.total += extent;
    previous = index;
  }
  return tracks;
}

// Lays out the children of a container: the grid first, then those without a cell.
void PlaceChildren(const velsim::WidgetView& view, Node& node, Inset inset) {
  std::vector<std::pair<Node, const velsim::GridPlacement*>> placed;
  std::vector<Node> stacked;
  for (const velsim::WidgetView& child : view.children) {
    if (!child.Shown()) continue;
    if (child.grid) placed.emplace_back(Measure(child), &*child.grid);
    else stacked.push_back(Measure(child));
  }
  std::vector<Track> columns, rows;
  for (const auto& [child, grid] : placed) {
    columns.push_back({grid->column, std::max(1, grid->columns), child.width});
    rows.push_back({grid->row, std::max(1, grid->rows), child.height});
  }
  const Tracks x = LayTracks(columns, kColumnGap, kColumnGap);
  const Tracks y = LayTracks(rows, 0, 1);
  for (auto& [child, grid] : placed)
    node.children.push_back(
        {std::move(child), {inset.x + x.offsets.at(grid->column), inset.y + y.offsets.at(grid->row)}});
  int width = x.total, height = y.total;
  for (Node& child : stacked) {
    if (height > 0) ++height;
    width = std::max(width, child.width);
    node.children.push_back({std::move(child), {inset.x, inset.y + height}});
    height += node.children.back().first.height;
  }
  for (const std::string& line : ContainerLines(view)) {
    width = std::max(width, TextWidth(line));
    ++height;
  }
  node.width = std::max(node.width, width + 2 * inset.x);
  node.height = height + 2 * inset.y;
}

Node Measure(const velsim::WidgetView& view) {
  Node node{ShapeOf(view), &view, 0, 1, {}};
  switch (node.shape) {
    case Shape::Label: node.width = TextWidth(view.title); break;
    case Shape::Button: node.width = TextWidth(view.title) + 4; break;
    case Shape::Editor: node.width = std::max(kEditorMinimum, TextWidth(view.editor->text)) + 2; break;
    case Shape::Combo: {
      int longest = 0;
      for (const std::string& line : view.combo->lines) longest = std::max(longest, TextWidth(line));
      node.width = longest + 4;
      break;
    }
    case Shape::List: {
      const std::vector<int> widths = ListColumnWidths(*view.list);
      node.width = 1;
      for (int width : widths) node.width += width + 3;
      node.height = 4 + std::max<int>(1, static_cast<int>(view.list->rows.size()));
      break;
    }
    case Shape::Container:
      node.width = view.title.empty() ? 0 : TextWidth(view.title) + 6;
      PlaceChildren(view, node, ContainerInset(view));
      break;
  }
  if (!view.Enabled() && node.shape != Shape::Container) node.width += static_cast<int>(kDisabledMark.size());
  return node;
}

void Flatten(const Node& node, int x, int y, std::vector<Placed>& items) {
  items.push_back({node.shape, node.view, x, y, node.width, node.height, !node.view->Enabled()});
  for (const auto& [child, at] : node.children) Flatten(child, x + at.first, y + at.second, items);
}

}  // namespace

std::vector<int> ListColumnWidths(const velsim::ListView& list) {
  std::vector<int> widths;
  for (std::size_t column = 0; column < list.columns.size(); ++column) {
    int width = std::max(list.columns[column].width, TextWidth(list.columns[column].title));
    for (const auto& row : list.rows)
      if (column < row.size()) width = std::max(width, TextWidth(row[column]));
    widths.push_back(width);
  }
  return widths;
}

std::string ComboText(const velsim::ComboView& combo) {
  if (combo.selected < 0 || combo.selected >= static_cast<int>(combo.lines.size())) return {};
  return combo.lines[static_cast<std::size_t>(combo.selected)];
}

const std::vector<std::string>& ContainerLines(const velsim::WidgetView& widget) { return widget.settingsNames; }

Inset ContainerInset(const velsim::WidgetView& widget) { return widget.title.empty() ? Inset{0, 0} : Inset{2, 1}; }

PanelLayout LayOut(const velsim::WidgetView& panel) {
  const Node root = Measure(panel);
  PanelLayout layout{root.width, root.height, {}};
  Flatten(root, 0, 0, layout.items);
  return layout;
}

}  // namespace velbatch
