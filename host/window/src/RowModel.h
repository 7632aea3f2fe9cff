// The rows of a toolkit list as a Qt item model, read from the list as a view asks for
// them: no copy of the rows is kept, so a list of 100,000 rows is shown at once.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QAbstractTableModel>
#include <QStringList>

class VELDlgMultiList;

namespace velbatch {

class RowModel : public QAbstractTableModel {
public:
  // The columns' titles; no rows until Show.
  explicit RowModel(QStringList titles, QObject* parent = nullptr);

  // Shows the rows of `list` (null: none) from now on, and tells the views of the rows
  // added or removed at the end, so that a view keeps its scroll position. Returns whether
  // the number of rows changed. The texts of the other rows may be new too: a view
  // tells of those it shows (TextsChanged), the others it reads when it shows them.
  bool Show(const VELDlgMultiList* list);
  // Tells the views that the texts of the rows from `first` to `last` may be new.
  void TextsChanged(int first, int last);
  // Lets go of the list before it is destroyed, the rows left in place with no texts until
  // the next Show: for a list made afresh with the same rows, nothing moves on the screen.
  void Detach() { _list = nullptr; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  // Each cell's text, shown and as its tooltip.
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
  QStringList _titles;
  const VELDlgMultiList* _list = nullptr;
  int _rows = 0;
};

}  // namespace velbatch
