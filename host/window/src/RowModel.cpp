// The toolkit list's rows read on demand for Qt's views.
// SPDX-License-Identifier: Apache-2.0
#include "RowModel.h"

#include "VELDlgMultiList.h"
#include "VELUnicodeString.h"

namespace velbatch {

RowModel::RowModel(QStringList titles, QObject* parent) : QAbstractTableModel(parent), _titles(std::move(titles)) {}

bool RowModel::Show(const VELDlgMultiList* list) {
  const int rows = list ? list->GetLineCount() : 0;
  const int before = _rows;
  _list = list;
  if (rows > before) {
    beginInsertRows({}, before, rows - 1);
    _rows = rows;
    endInsertRows();
  } else if (rows < before) {
    beginRemoveRows({}, rows, before - 1);
    _rows = rows;
    endRemoveRows();
  }
  return rows != before;
}

void RowModel::TextsChanged(int first, int last) {
  last = std::min(last, _rows - 1);
  if (first < 0 || first > last) return;
  emit dataChanged(index(first, 0), index(last, columnCount() - 1), {Qt::DisplayRole, Qt::ToolTipRole});
}

int RowModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : _rows; }

int RowModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(_titles.size());
}

QVariant RowModel::data(const QModelIndex& index, int role) const {
  if (!_list || !index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
  // A message window shown in the middle of an event may have the view painted before
  // the model is told of the rows that the event removed.
  if (index.row() >= _list->GetLineCount()) return {};
  VELUnicodeString cell;
  _list->GetColumnItem(index.column(), cell, index.row());
  return QString::fromUtf8(cell.ConvertToChar());
}

QVariant RowModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= _titles.size()) return {};
  return _titles[section];
}

}  // namespace velbatch
