// The text drawing: the layout painted on a grid of character cells.
// SPDX-License-Identifier: Apache-2.0
#include "render/PanelText.h"

#include <algorithm>

#include "render/Layout.h"

namespace velbatch {

namespace {

// Character cells; a wide character's second cell stays empty.
class Canvas {
public:
  // A cell is a string because one grapheme may take several bytes. Cells start as spaces so that
  // unpainted gaps keep their width.
  Canvas(int width, int height)
      : _cells(static_cast<std::size_t>(height), std::vector<std::string>(static_cast<std::size_t>(width), " ")) {}

  // Writes the text from (x, y); what falls outside is cut off.
  void Put(int x, int y, std::string_view text) {
    if (y < 0 || y >= static_cast<int>(_cells.size())) return;
    std::vector<std::string>& line = _cells[static_cast<std::size_t>(y)];
    for (const Glyph& glyph : Glyphs(text)) {
      // A wide glyph is never halved: at the last cell of a line it is dropped, and the rest of
      // the text with it.
      if (x + glyph.cells > static_cast<int>(line.size())) return;
      line[static_cast<std::size_t>(x)] = glyph.bytes;
      // Left as a space, this cell would push the rest of the line one column to the right when
      // the cells are joined.
      if (glyph.cells == 2) line[static_cast<std::size_t>(x) + 1].clear();
      x += glyph.cells;
    }
  }

  std::string Text() const {
    std::string text;
    for (const auto& line : _cells) {
      std::string joined;
      for (const std::string& cell : line) joined += cell;
      // On a blank line the search returns npos, and npos + 1 wraps to 0, so the whole line is
      // erased.
      joined.erase(joined.find_last_not_of(' ') + 1);
      text += joined + "\n";
    }
    return text;
  }

private:
  std::vector<std::vector<std::string>> _cells;
};

std::string Padded(const std::string& text, int width) {
  // Counts cells, not bytes. A text wider than the width is returned whole; without the max, a
  // negative count would become a huge size.
  return text + std::string(static_cast<std::size_t>(std::max(0, width - TextWidth(text))), ' ');
}

std::string Repeated(std::string_view piece, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += piece;
  return text;
}

void PaintBorder(Canvas& canvas, const Placed& item) {
  const std::string title = item.widget->title.empty() ? std::string() : " " + item.widget->title + " ";
  // For the title "Job" and width 12: 2 cells, 5 for the spaced title, 12 - 3 - 5 = 4 dashes and
  // the corner. Measure makes a titled container at least 6 cells wider than its title, so at
  // least one dash remains.
  canvas.Put(item.x, item.y, "+-" + title + Repeated("-", item.width - 3 - TextWidth(title)) + "+");
  for (int y = item.y + 1; y < item.y + item.height - 1; ++y) {
    canvas.Put(item.x, y, "|");
    canvas.Put(item.x + item.width - 1, y, "|");
  }
  canvas.Put(item.x, item.y + item.height - 1, "+" + Repeated("-", item.width - 2) + "+");
}

void PaintContainer(Canvas& canvas, const Placed& item) {
  const std::vector<std::string>& lines = ContainerLines(*item.widget);
  const Inset inset = ContainerInset(*item.widget);
  int y = item.y + item.height - inset.y - static_cast<int>(lines.size());
  for (const std::string& line : lines) canvas.Put(item.x + inset.x, y++, line);
  if (!item.widget->title.empty()) PaintBorder(canvas, item);
}

void PaintList(Canvas& canvas, const Placed& item) {
  const velsim::ListView& list = *item.widget->list;
  const std::vector<int> widths = ListColumnWidths(list);
  // The edge replaces the row's first bar, so a selected row, marked with '>', stays as wide as
  // the others. Cells that a short row lacks are padded to blanks.
  auto rowText = [&](const std::vector<std::string>& cells, char edge) {
    std::string text(1, edge);
    for (std::size_t column = 0; column < widths.size(); ++column)
      text += " " + Padded(column < cells.size() ? cells[column] : "", widths[column]) + " |";
    return text;
  };
  std::string rule = "+";
  // Two dashes more than the column's width, for the space on each side of its text; this keeps
  // each '+' in line with the rows' bars.
  for (int width : widths) rule += Repeated("-", width + 2) + "+";
  std::vector<std::string> titles;
  for (const velsim::ListColumn& column : list.columns) titles.push_back(column.title);
  int y = item.y;
  canvas.Put(item.x, y++, rule);
  canvas.Put(item.x, y++, rowText(titles, '|'));
  canvas.Put(item.x, y++, rule);
  for (std::size_t row = 0; row < list.rows.size(); ++row) {
    const bool selected =
        std::find(list.selected.begin(), list.selected.end(), static_cast<int>(row)) != list.selected.end();
    canvas.Put(item.x, y++, rowText(list.rows[row], selected ? '>' : '|'));
  }
  // Measure reserves one row even for an empty list, so a blank one fills it and the closing rule
  // lands on the box's last line.
  if (list.rows.empty()) canvas.Put(item.x, y++, rowText({}, '|'));
  canvas.Put(item.x, y, rule);
}

// The shape's first line, before the disabled mark.
std::string FaceText(const Placed& item) {
  const velsim::WidgetView& widget = *item.widget;
  switch (item.shape) {
    case Shape::Label: return widget.title;
    case Shape::Button: return "[ " + widget.title + " ]";
    // Pads to the same minimum that Measure uses; a longer text widens the brackets instead.
    case Shape::Editor: return "[" + Padded(widget.editor->text, kEditorMinimum) + "]";
    case Shape::Combo: {
      // Undoes Measure's sum: the bracket and the " v]" take 4 cells, the mark its own. A longest
      // line of 6 gives width 10 and inner 6, whichever line is selected.
      const int inner = item.width - 4 - (item.disabled ? static_cast<int>(kDisabledMark.size()) : 0);
      return "[" + Padded(ComboText(*widget.combo), inner) + " v]";
    }
    case Shape::List:
    case Shape::Container: break;
  }
  return {};
}

}  // namespace

std::string PanelText(const velsim::WidgetView& panel) {
  const PanelLayout layout = LayOut(panel);
  Canvas canvas(layout.width, layout.height);
  // A container comes before its children, so what they paint replaces its cells.
  for (const Placed& item : layout.items) {
    if (item.shape == Shape::Container) {
      PaintContainer(canvas, item);
      continue;
    }
    if (item.shape == Shape::List) {
      PaintList(canvas, item);
      // Must follow PaintList, whose top rule it partly overwrites; starting one cell in spares
      // the corner.
      if (item.disabled) canvas.Put(item.x + 1, item.y, kDisabledMark);
      continue;
    }
    canvas.Put(item.x, item.y, FaceText(item) + (item.disabled ? std::string(kDisabledMark) : ""));
  }
  return canvas.Text();
}

}  // namespace velbatch
