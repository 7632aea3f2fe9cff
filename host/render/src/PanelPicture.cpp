// The SVG drawing: the layout's character cells scaled to pixels, each shape drawn as a
// desktop toolkit would draw it.
// SPDX-License-Identifier: Apache-2.0
#include "render/PanelPicture.h"

#include <algorithm>
#include <sstream>

#include "render/Layout.h"

namespace velbatch {

namespace {

// Turns a widget tree into one SVG string. PanelPicture has LayOut measure the tree in character
// cells and walks the resulting items once; the Draw functions append elements to one shared Svg,
// and Document wraps them in the root element at the end. Positions stay in cells until X and Y
// make them pixels. SVG paints later elements over earlier ones, so a container must come before
// its children, and a shape's box before its text.
constexpr int kCell = 9;     // pixels per character cell, across
constexpr int kLine = 24;    // pixels per line
constexpr int kMargin = 12;  // around the whole picture
constexpr int kFontSize = 14;

// The margin is included: cell 3 starts at 12 + 3 * 9 = 39. Widths are multiplied by kCell
// instead, as X would add the margin to them too.
int X(int cells) { return kMargin + cells * kCell; }
int Y(int lines) { return kMargin + lines * kLine; }

// The text as XML character data. Control characters, which XML cannot hold at all (a
// file name may), are drawn as the replacement character.
std::string Escaped(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    // Without the cast, a signed char would make the bytes of a non-ASCII character negative, and
    // each would be replaced as a control character.
    if (static_cast<unsigned char>(c) < 0x20 && c != '\t') {
      escaped += "\xEF\xBF\xBD";
      continue;
    }
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

class Svg {
public:
  void Rect(int x, int y, int width, int height, const char* fill, const char* stroke, int radius = 0) {
    _body << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << width << "\" height=\"" << height << "\" rx=\""
          << radius << "\" fill=\"" << fill << "\" stroke=\"" << stroke << "\"/>\n";
  }
  void Line(int x1, int y1, int x2, int y2, const char* stroke) {
    _body << "<line x1=\"" << x1 << "\" y1=\"" << y1 << "\" x2=\"" << x2 << "\" y2=\"" << y2 << "\" stroke=\"" << stroke
          << "\"/>\n";
  }
  // Text from the cell (x, y), stretched to the cells it takes so that the drawing keeps
  // the layout whatever the font's widths.
  void Text(int cellX, int line, std::string_view text, const char* fill, bool bold = false) {
    if (text.empty()) return;
    _body << "<text x=\"" << X(cellX) << "\" y=\"" << Y(line) + kLine / 2 + kFontSize / 3 << "\" textLength=\""
          << TextWidth(text) * kCell << "\" fill=\"" << fill << "\"" << (bold ? " font-weight=\"bold\"" : "") << ">"
          << Escaped(text) << "</text>\n";
  }
  std::string Document(int width, int height) const {
    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
        << "\" viewBox=\"0 0 " << width << " " << height
        << "\" font-family=\"DejaVu Sans Mono, monospace\" font-size=\"" << kFontSize
        << "\">\n<rect width=\"100%\" height=\"100%\" fill=\"#eceff3\"/>\n"
        << _body.str() << "</svg>\n";
    return svg.str();
  }

private:
  std::ostringstream _body;
};

const char* Ink(const Placed& item) { return item.disabled ? "#9aa0a6" : "#1f2328"; }

// An untitled container gets no frame, only its lines. Its children are items of their own, drawn
// later.
void DrawContainer(Svg& svg, const Placed& item) {
  const velsim::WidgetView& widget = *item.widget;
  const Inset inset = ContainerInset(widget);
  if (!widget.title.empty()) {
    // The frame runs from the middle of the box's first line to the middle of its last, so that
    // the title sits on its top edge.
    svg.Rect(X(item.x), Y(item.y) + kLine / 2, item.width * kCell, (item.height - 1) * kLine, "#f6f8fa", "#8c959f", 6);
    // A patch in the page's background colour interrupts the frame behind the title, one cell
    // wider than it on each side.
    svg.Rect(X(item.x + 1), Y(item.y) + 4, (TextWidth(widget.title) + 2) * kCell, kLine - 8, "#eceff3", "none");
    svg.Text(item.x + 2, item.y, widget.title, Ink(item), true);
  }
  const std::vector<std::string>& lines = ContainerLines(widget);
  int line = item.y + item.height - inset.y - static_cast<int>(lines.size());
  for (const std::string& text : lines) svg.Text(item.x + inset.x, line++, text, Ink(item));
}

// The list's frame spans its header line and its rows; the header is line 1 of the
// layout's box, the rows follow it.
void DrawList(Svg& svg, const Placed& item) {
  const velsim::ListView& list = *item.widget->list;
  const std::vector<int> widths = ListColumnWidths(list);
  const int left = X(item.x), top = Y(item.y + 1), bottom = Y(item.y + item.height - 1), width = item.width * kCell;
  svg.Rect(left, top, width, bottom - top, "#ffffff", "#8c959f", 3);
  svg.Rect(left + 1, top + 1, width - 2, kLine - 1, "#dde3ea", "none");
  // Drawn before the texts, which the filled bands would otherwise cover.
  for (int selected : list.selected) svg.Rect(left + 1, Y(item.y + 2 + selected), width - 2, kLine, "#cfe3ff", "none");
  int cell = item.x + 2;
  for (std::size_t column = 0; column < widths.size(); ++column) {
    // The separator stands two cells before the column's text. With a first width of 5, texts
    // start at cells 2 and 10 and the line is at cell 8.
    if (column > 0) svg.Line(X(cell - 2), top, X(cell - 2), bottom, "#d0d7de");
    svg.Text(cell, item.y + 1, column < list.columns.size() ? list.columns[column].title : "", Ink(item), true);
    // A row may have fewer texts than there are columns; its remaining cells stay blank.
    for (std::size_t row = 0; row < list.rows.size(); ++row)
      if (column < list.rows[row].size())
        svg.Text(cell, item.y + 2 + static_cast<int>(row), list.rows[row][column], Ink(item));
    cell += widths[column] + 3;
  }
  // The box's first line is above the frame and otherwise empty, which leaves room for the mark.
  if (item.disabled) svg.Text(item.x + 1, item.y, kDisabledMark, Ink(item));
}

void DrawControl(Svg& svg, const Placed& item) {
  const velsim::WidgetView& widget = *item.widget;
  // Measure counted the mark in the item's width. It is taken off here so that a disabled
  // control's box keeps its size and the mark stands to its right.
  const int mark = item.disabled ? static_cast<int>(kDisabledMark.size()) : 0;
  const int left = X(item.x), top = Y(item.y) + 2, width = (item.width - mark) * kCell, height = kLine - 4;
  switch (item.shape) {
    case Shape::Label: svg.Text(item.x, item.y, widget.title, Ink(item)); break;
    case Shape::Button:
      svg.Rect(left, top, width, height, item.disabled ? "#f0f1f3" : "#fdfdfe", "#8c959f", 4);
      svg.Text(item.x + 2, item.y, widget.title, Ink(item));
      break;
    case Shape::Editor:
      svg.Rect(left, top, width, height, "#ffffff", "#8c959f", 2);
      svg.Text(item.x + 1, item.y, widget.editor->text, Ink(item));
      break;
    case Shape::Combo:
      svg.Rect(left, top, width, height, "#ffffff", "#8c959f", 2);
      svg.Text(item.x + 1, item.y, ComboText(*widget.combo), Ink(item));
      // With a longest line of 5 cells the combo is 9 wide: text in cells 1 to 5, the triangle in
      // cell 7.
      svg.Text(item.x + item.width - mark - 2, item.y, "\xE2\x96\xBE", Ink(item));  // a down-pointing triangle
      break;
    case Shape::List:
    case Shape::Container: break;
  }
  if (item.disabled) svg.Text(item.x + item.width - mark, item.y, kDisabledMark, Ink(item));
}

}  // namespace

std::string PanelPicture(const velsim::WidgetView& panel) {
  const PanelLayout layout = LayOut(panel);
  Svg svg;
  for (const Placed& item : layout.items) {
    if (item.shape == Shape::Container) DrawContainer(svg, item);
    else if (item.shape == Shape::List) DrawList(svg, item);
    else DrawControl(svg, item);
  }
  // X and Y already hold the left and top margins; the added one is for the right and bottom.
  return svg.Document(X(layout.width) + kMargin, Y(layout.height) + kMargin);
}

}  // namespace velbatch
