// The toolkit's multi-column list as a Qt list: the rows and selection it shows, columns
// sized to their contents, the person's Delete key and the files dropped on it.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QTreeView>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "RowModel.h"
#include "velsim/sim/Widgets.h"

namespace velbatch {

// The widths the person gave a list's columns, by column: kept by the view while the
// list's columns stay the same, so that making the widgets afresh loses none.
struct ColumnWidths {
  std::vector<std::string> titles;
  std::map<int, int> widths;
};

class PanelList : public QTreeView {
public:
  struct Actions {
    std::function<void(const std::vector<int>&)> selected;  // the rows the person selected, in order
    std::function<void()> deleteKey;                        // the Delete key
    // Local files and folders dropped on it, as their names are on disk (the bytes of
    // the file URLs).
    std::function<void(const std::vector<std::string>&)> dropped;
  };

  // A list with the columns of `list`; the person's widths are kept in `widths`. It takes
  // drops only when `actions.dropped` is set.
  PanelList(const velsim::ListView& list, Actions actions, ColumnWidths& widths);

  // Shows the rows of `source` (read from it as they are shown) and the selection of
  // `list`, its description; columns not set by the person are sized to their contents
  // (no narrower than the toolkit set them) whenever the number of rows changes. Time in
  // proportion to the rows, whatever the selection.
  void Apply(const velsim::ListView& list, const VELDlgMultiList* source);
  // Lets go of the toolkit's list before it is destroyed (see RowModel::Detach).
  void Detach() { _model.Detach(); }

  // Every row, in one range of the selection, as the person's Ctrl+A.
  void selectAll() override;

  // How many rows around those in view a column's width fits.
  static constexpr int kSizedRows = 200;

  // As wide as its columns, as high as the toolkit's visible lines; the window opens at
  // that size where the screen has room, and the columns scroll where it has not.
  QSize sizeHint() const override;

protected:
  // The rows in view, for any selection that changed.
  QRegion visualRegionForSelection(const QItemSelection& selection) const override;
  void keyPressEvent(QKeyEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

private:
  void SizeColumns();
  // The rows selected in the view, in order, read from its selection's ranges.
  std::vector<int> SelectedRows() const;
  void Select(const std::vector<int>& rows);

  RowModel _model;
  Actions _actions;
  ColumnWidths& _widths;
  std::vector<int> _least;  // each column's width as the toolkit set it, in pixels
  int _height;
  bool _sized = false;          // its columns sized once
  bool _dragTaken = false;      // the drag over it is one it takes
  bool _applying = false;       // the selection and widths change by the view's hand, not the person's
  bool _selecting = false;      // Select is at work
  std::vector<int> _shownRows;  // the rows selected in the view, in order
};

}  // namespace velbatch
