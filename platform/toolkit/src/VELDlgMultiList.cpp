// The multi-column list: cells held per column, removal in one pass.
#include "VELDlgMultiList.h"

#include <algorithm>

#include "MetaObjectDefinition.h"

VEL_DEFINE_META_OBJECT(VELDlgMultiList, VELDialog)

VELDlgMultiList::VELDlgMultiList(VELDialog* parent, const VELString& name, std::uint64_t style)
    : VELDialog(parent, name, style) {}
VELDlgMultiList::~VELDlgMultiList() = default;

VELNotification* VELDlgMultiList::GetListSelectNotification() const { return &_selectionChanged; }

void VELDlgMultiList::SetColumnTitles(int count, VELUnicodeString* titles) {
  if (count < 0 || (count > 0 && !titles)) return;
  _columns.resize(static_cast<std::size_t>(count));
  for (int column = 0; column < count; ++column) _columns[static_cast<std::size_t>(column)].title = titles[column];
}

void VELDlgMultiList::SetColumnTextWidth(int column, int characters) {
  if (column >= 0 && column < static_cast<int>(_columns.size())) _columns[static_cast<std::size_t>(column)].width = characters;
}

int VELDlgMultiList::GetLineCount() const {
  std::size_t lines = 0;
  for (const Column& column : _columns) lines = std::max(lines, column.cells.size());
  return static_cast<int>(lines);
}

int VELDlgMultiList::SetColumnItem(int column, const VELUnicodeString& text, int line, unsigned long) {
  if (column < 0 || column >= static_cast<int>(_columns.size())) return -1;
  std::vector<VELUnicodeString>& cells = _columns[static_cast<std::size_t>(column)].cells;
  if (line == -1) {
    cells.push_back(text);
    return 0;
  }
  if (line < 0 || line >= GetLineCount()) return -1;
  if (static_cast<std::size_t>(line) >= cells.size()) cells.resize(static_cast<std::size_t>(line) + 1);
  cells[static_cast<std::size_t>(line)] = text;
  return 0;
}

int VELDlgMultiList::GetColumnItem(int column, VELUnicodeString& text, int row) const {
  if (column < 0 || column >= static_cast<int>(_columns.size()) || row < 0) return -1;
  const std::vector<VELUnicodeString>& cells = _columns[static_cast<std::size_t>(column)].cells;
  if (row >= GetLineCount()) return -1;
  text = static_cast<std::size_t>(row) < cells.size() ? cells[static_cast<std::size_t>(row)] : VELUnicodeString();
  return 0;
}

int VELDlgMultiList::GetSelect(int* rows, int size) const {
  if (!rows || size <= 0) return 0;
  const int written = std::min(size, GetSelectCount());
  std::copy_n(_selected.begin(), written, rows);
  return written;
}

int VELDlgMultiList::ClearLine(int* rows, int count) {
  const int lines = GetLineCount();
  if (!rows || count <= 0 || lines == 0) return 0;
  std::vector<bool> removed(static_cast<std::size_t>(lines), false);
  int removedCount = 0;
  for (int i = 0; i < count; ++i) {
    const int row = rows[i];
    if (row < 0 || row >= lines || removed[static_cast<std::size_t>(row)]) continue;
    removed[static_cast<std::size_t>(row)] = true;
    ++removedCount;
  }
  for (Column& column : _columns) {
    std::size_t kept = 0;
    for (std::size_t row = 0; row < column.cells.size(); ++row)
      if (!removed[row]) column.cells[kept++] = std::move(column.cells[row]);
    column.cells.resize(kept);
  }
  // Rows still selected keep their selection at their new number.
  std::vector<int> newNumber(static_cast<std::size_t>(lines));
  for (int row = 0, gone = 0; row < lines; ++row) {
    if (removed[static_cast<std::size_t>(row)]) ++gone;
    newNumber[static_cast<std::size_t>(row)] = removed[static_cast<std::size_t>(row)] ? -1 : row - gone;
  }
  std::vector<int> selected;
  for (int row : _selected)
    if (row < lines && newNumber[static_cast<std::size_t>(row)] >= 0) selected.push_back(newNumber[static_cast<std::size_t>(row)]);
  _selected = std::move(selected);
  return removedCount;
}
