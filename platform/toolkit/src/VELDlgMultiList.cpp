// The multi-column list: cells held per column, removal in one pass.
// SPDX-License-Identifier: Apache-2.0
#include "VELDlgMultiList.h"

#include <algorithm>

#include "velsim/standin/MetaObjectDefinition.h"

VEL_DEFINE_META_OBJECT(VELDlgMultiList, VELDialog)

namespace {

// Marks each row named that lies in the list, once however often named; returns how
// many rows it marked.
int MarkRows(const int* rows, int count, std::vector<unsigned char>& removed) {
  int marked = 0;
  for (int i = 0; i < count; ++i) {
    const int row = rows[i];
    if (row < 0 || row >= static_cast<int>(removed.size()) || removed[static_cast<std::size_t>(row)]) continue;
    removed[static_cast<std::size_t>(row)] = 1;
    ++marked;
  }
  return marked;
}

// The selection (ascending) once the marked rows are gone: they leave it, and every
// other row moves up by the number of marked rows above it.
void Renumber(std::vector<int>& selected, const std::vector<unsigned char>& removed) {
  std::size_t kept = 0;
  int row = 0, gone = 0;
  for (const int chosen : selected) {
    if (chosen >= static_cast<int>(removed.size())) break;
    for (; row < chosen; ++row) gone += removed[static_cast<std::size_t>(row)];
    if (!removed[static_cast<std::size_t>(chosen)]) selected[kept++] = chosen - gone;
  }
  selected.resize(kept);
}

// Keeps the cells of the rows not marked, in order, from the first marked row on: up to
// the shortest column's end a row at a time, so that a removed row's cells, which were
// made one after another, are freed together while they are at hand; past it each
// column keeps only the rows it has.
template <class Columns>
void DropMarked(Columns& columns, const std::vector<unsigned char>& removed) {
  std::size_t common = removed.size();
  for (const auto& column : columns) common = std::min(common, column.cells.size());
  std::size_t kept = 0;
  while (kept < common && !removed[kept]) ++kept;
  const std::size_t start = kept;
  for (std::size_t row = start; row < common; ++row) {
    if (removed[row]) continue;
    for (auto& column : columns) column.cells[kept] = std::move(column.cells[row]);
    ++kept;
  }
  for (auto& column : columns) {
    std::size_t columnKept = kept;
    for (std::size_t row = common; row < column.cells.size(); ++row)
      if (!removed[row]) column.cells[columnKept++] = std::move(column.cells[row]);
    column.cells.erase(column.cells.begin() + static_cast<std::ptrdiff_t>(columnKept), column.cells.end());
  }
}

}  // namespace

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
  if (column >= 0 && column < static_cast<int>(_columns.size()))
    _columns[static_cast<std::size_t>(column)].width = characters;
}

void VELDlgMultiList::SetVisibleColumnCount(int count) { _visibleColumns = count; }
void VELDlgMultiList::SetVisibleLineCount(int count) { _visibleLines = count; }
int VELDlgMultiList::GetSelectCount() const { return static_cast<int>(_selected.size()); }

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
  // A row that the column holds lies in the list; only past a shorter column's end does
  // the list's length tell an empty cell from no row.
  if (static_cast<std::size_t>(row) < cells.size()) {
    text = cells[static_cast<std::size_t>(row)];
    return 0;
  }
  if (row >= GetLineCount()) return -1;
  text = VELUnicodeString();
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
  std::vector<unsigned char> removed(static_cast<std::size_t>(lines), 0);
  const int removedCount = MarkRows(rows, count, removed);
  if (removedCount == 0) return 0;
  // Nothing is allocated once the first cell goes: a large request after many small
  // frees makes the allocator sweep them all, which would double the cost of a removal.
  Renumber(_selected, removed);
  DropMarked(_columns, removed);
  return removedCount;
}
