// The toolkit's multi-column list as a Qt list: the rows and selection it shows, columns
// sized to their contents, the person's Delete key and the files dropped on it.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QTreeWidget>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "velsim/sim/Widgets.h"

namespace velbatch {

// The widths the person gave a list's columns, by column: kept by the view while the
// list's columns stay the same, so that making the widgets afresh loses none.
struct ColumnWidths {
  std::vector<std::string> titles;
  std::map<int, int> widths;
};

class PanelList : public QTreeWidget {
public:
  struct Actions {
    std::function<void()> deleteKey;                  // the Delete key
    std::function<void(const QStringList&)> dropped;  // local files and folders dropped on it
  };

  // A list with the columns of `list`; the person's widths are kept in `widths`. It takes
  // drops only when `actions.dropped` is set.
  PanelList(const velsim::ListView& list, Actions actions, ColumnWidths& widths);

  // Shows the rows and the selection; columns not set by the person are sized to their
  // contents (no narrower than the toolkit set them) after every change.
  void Apply(const velsim::ListView& list);

  // As wide as its columns, as high as the toolkit's visible lines; the window opens at
  // that size where the screen has room, and the columns scroll where it has not.
  QSize sizeHint() const override;

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

private:
  void SizeColumns();

  Actions _actions;
  ColumnWidths& _widths;
  std::vector<int> _least;  // each column's width as the toolkit set it, in pixels
  int _height;
  bool _sizing = false;  // the widths change by the view's hand, not the person's
};

}  // namespace velbatch
