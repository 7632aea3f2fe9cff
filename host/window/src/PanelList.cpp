// The file list's Qt widget: rows, columns that fit their contents, Delete and drops.
// SPDX-License-Identifier: Apache-2.0
#include "PanelList.h"

#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QUrl>
#include <algorithm>

namespace velbatch {

namespace {

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

bool SameRows(const QTreeWidget& tree, const std::vector<std::vector<std::string>>& rows) {
  if (tree.topLevelItemCount() != static_cast<int>(rows.size())) return false;
  for (int row = 0; row < tree.topLevelItemCount(); ++row)
    for (std::size_t column = 0; column < rows[static_cast<std::size_t>(row)].size(); ++column)
      if (tree.topLevelItem(row)->text(static_cast<int>(column)) != Text(rows[static_cast<std::size_t>(row)][column]))
        return false;
  return true;
}

// The local files of a drag, or none when anything in it is not one.
QStringList LocalFiles(const QMimeData* data) {
  QStringList paths;
  if (!data || !data->hasUrls()) return paths;
  for (const QUrl& url : data->urls()) {
    if (!url.isLocalFile()) return {};
    paths << url.toLocalFile();
  }
  return paths;
}

}  // namespace

PanelList::PanelList(const velsim::ListView& list, Actions actions, ColumnWidths& widths)
    : _actions(std::move(actions)), _widths(widths) {
  setRootIsDecorated(false);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  header()->setStretchLastSection(false);
  setColumnCount(static_cast<int>(list.columns.size()));
  QStringList titles;
  std::vector<std::string> names;
  for (const velsim::ListColumn& column : list.columns) {
    titles << Text(column.title);
    names.push_back(column.title);
    _least.push_back(fontMetrics().horizontalAdvance(QString(std::max(column.width, 0), 'x')));
  }
  setHeaderLabels(titles);
  if (_widths.titles != names) _widths = {names, {}};

  _height = (std::max(list.visibleLines, 1) + 2) * fontMetrics().height();
  setMinimumHeight(_height);

  connect(header(), &QHeaderView::sectionResized, this, [this](int column, int, int size) {
    if (!_sizing) _widths.widths[column] = size;
  });
  if (_actions.dropped) setAcceptDrops(true);
}

QSize PanelList::sizeHint() const {
  return {header()->length() + 2 * frameWidth() + verticalScrollBar()->sizeHint().width(), _height};
}

void PanelList::Apply(const velsim::ListView& list) {
  const QSignalBlocker quiet(this);
  if (!SameRows(*this, list.rows)) {
    clear();
    for (const auto& row : list.rows) {
      QStringList cells;
      for (const std::string& cell : row) cells << Text(cell);
      auto* item = new QTreeWidgetItem(cells);
      for (int column = 0; column < cells.size(); ++column) item->setToolTip(column, cells[column]);
      addTopLevelItem(item);
    }
  }
  for (int row = 0; row < topLevelItemCount(); ++row) {
    const bool selected = std::find(list.selected.begin(), list.selected.end(), row) != list.selected.end();
    topLevelItem(row)->setSelected(selected);
  }
  SizeColumns();
}

void PanelList::SizeColumns() {
  _sizing = true;
  for (int column = 0; column < columnCount(); ++column) {
    const auto kept = _widths.widths.find(column);
    if (kept != _widths.widths.end()) header()->resizeSection(column, kept->second);
    else
      header()->resizeSection(
          column, std::max(sizeHintForColumn(column),
                           std::max(header()->sectionSizeHint(column), _least[static_cast<std::size_t>(column)])));
  }
  _sizing = false;
  updateGeometry();
}

void PanelList::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier && _actions.deleteKey) {
    _actions.deleteKey();
    return;
  }
  QTreeWidget::keyPressEvent(event);
}

void PanelList::dragEnterEvent(QDragEnterEvent* event) {
  if (!_actions.dropped || LocalFiles(event->mimeData()).isEmpty()) return event->ignore();
  event->acceptProposedAction();
}

void PanelList::dragMoveEvent(QDragMoveEvent* event) {
  if (!_actions.dropped || LocalFiles(event->mimeData()).isEmpty()) return event->ignore();
  event->acceptProposedAction();
}

void PanelList::dropEvent(QDropEvent* event) {
  const QStringList paths = LocalFiles(event->mimeData());
  if (!_actions.dropped || paths.isEmpty()) return event->ignore();
  event->acceptProposedAction();
  _actions.dropped(paths);
}

}  // namespace velbatch
