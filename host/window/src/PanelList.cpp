// The file list's Qt widget: rows, columns that fit their contents, Delete and drops.
// SPDX-License-Identifier: Apache-2.0
#include "PanelList.h"

#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <algorithm>
#include <optional>

#include "drop/UriList.h"

namespace velbatch {

namespace {

// Mirrors a toolkit list in a tree widget and hands the person's Delete key and file drops to
// callbacks. The constructor sets up the columns and their least widths; Apply then rebuilds the
// rows only when their text differs, sets the selection and has SizeColumns fit the columns.
// Widths the person drags go into a ColumnWidths held by reference, which must outlive the widget.
QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

QStringList Titles(const velsim::ListView& list) {
  QStringList titles;
  for (const velsim::ListColumn& column : list.columns) titles << Text(column.title);
  return titles;
}

// The paths of a drag's local files, each as its name is on disk: the bytes of the file
// URL's path, which need not be UTF-8, read from the drag's URI list as it came. None
// when anything in the drag is not a local file (a web address, a file on another host):
// a drag is taken whole or not at all.
std::optional<std::vector<std::string>> LocalPaths(const QMimeData* data) {
  constexpr const char* kUriList = "text/uri-list";
  if (!data || !data->hasFormat(kUriList)) return std::nullopt;
  const QByteArray list = data->data(kUriList);
  auto paths = LocalPathsOf(std::string_view(list.constData(), static_cast<std::size_t>(list.size())));
  if (!paths) return std::nullopt;
  return std::move(*paths);
}

}  // namespace

PanelList::PanelList(const velsim::ListView& list, Actions actions, ColumnWidths& widths)
    : _model(Titles(list)), _actions(std::move(actions)), _widths(widths) {
  setModel(&_model);
  // Cells are drawn without the shaping that their script does not need (kerning and
  // ligatures of Latin paths, Qt's own choice for text-heavy views): the rows in view
  // are laid out anew at each repaint, three times a cell, and shaped they took 2.3
  // times as long (a select all of 100,000 rows waits for one).
  QFont cells = font();
  cells.setStyleStrategy(QFont::PreferNoShaping);
  setFont(cells);
  // The header marks no selection. Qt's header asks at its next paint after a selection
  // changed whether each column is wholly selected, a pass over every row for each column
  // (7 ms for 100,000 rows all selected), for a mark that the window's style never draws
  // on a header whose sections take no click: a selection model of its own, never used,
  // gives the same picture without the passes.
  header()->setSelectionModel(new QItemSelectionModel(&_model, header()));
  setRootIsDecorated(false);
  setItemsExpandable(false);
  // Every row one line high: the view places 100,000 rows without measuring each.
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  header()->setStretchLastSection(false);
  // A column fits the texts of the rows around those in view, not of every row.
  header()->setResizeContentsPrecision(kSizedRows);
  std::vector<std::string> names;
  for (const velsim::ListColumn& column : list.columns) {
    names.push_back(column.title);
    _least.push_back(fontMetrics().horizontalAdvance(QString(std::max(column.width, 0), 'x')));
  }
  if (_widths.titles != names) _widths = {names, {}};

  _height = (std::max(list.visibleLines, 1) + 2) * fontMetrics().height();
  setMinimumHeight(_height);

  connect(header(), &QHeaderView::sectionResized, this, [this](int column, int, int size) {
    if (!_applying) _widths.widths[column] = size;
  });
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    if (_selecting) return;  // Select knows what it shows
    _shownRows = SelectedRows();
    if (!_applying && _actions.selected) _actions.selected(_shownRows);
  });
  if (_actions.dropped) setAcceptDrops(true);
}

QSize PanelList::sizeHint() const {
  return {header()->length() + 2 * frameWidth() + verticalScrollBar()->sizeHint().width(), _height};
}

void PanelList::Apply(const velsim::ListView& list, const VELDlgMultiList* source) {
  _applying = true;
  const bool counted = _model.Show(source);
  // The rows in view are read again; telling Qt of every row would cost a pass over all
  // of them.
  const QModelIndex top = indexAt(QPoint(0, 0)), bottom = indexAt(viewport()->rect().bottomLeft());
  _model.TextsChanged(top.isValid() ? top.row() : 0, bottom.isValid() ? bottom.row() : _model.rowCount() - 1);
  if (list.selected != _shownRows) Select(list.selected);
  if (counted || !_sized) SizeColumns();
  _applying = false;
}

std::vector<int> PanelList::SelectedRows() const {
  // Ranges may overlap (a Ctrl-click inside a selection) and come in any order: in the
  // order of their first rows, each row is taken once.
  std::vector<std::pair<int, int>> ranges;
  for (const QItemSelectionRange& range : selectionModel()->selection())
    ranges.emplace_back(std::max(range.top(), 0), std::min(range.bottom(), _model.rowCount() - 1));
  std::sort(ranges.begin(), ranges.end());
  std::vector<int> rows;
  std::size_t most = 0;
  for (const auto& [top, bottom] : ranges) most += static_cast<std::size_t>(std::max(bottom - top + 1, 0));
  rows.reserve(most);
  for (const auto& [top, bottom] : ranges)
    for (int row = rows.empty() ? top : std::max(top, rows.back() + 1); row <= bottom; ++row) rows.push_back(row);
  return rows;
}

void PanelList::Select(const std::vector<int>& rows) {
  // One range for each run of rows. Cleared first: Qt compares the ranges of the old
  // selection with those of the new one, pair by pair, unless one of them is empty.
  QItemSelection selection;
  const int last = _model.columnCount() - 1;
  for (std::size_t first = 0; first < rows.size();) {
    std::size_t end = first + 1;
    while (end < rows.size() && rows[end] == rows[end - 1] + 1) ++end;
    selection.append(QItemSelectionRange(_model.index(rows[first], 0), _model.index(rows[end - 1], last)));
    first = end;
  }
  _selecting = true;
  selectionModel()->clearSelection();
  if (!selection.isEmpty()) selectionModel()->select(selection, QItemSelectionModel::Select);
  _selecting = false;
  _shownRows = rows;
}

void PanelList::SizeColumns() {
  _sized = true;
  for (int column = 0; column < _model.columnCount(); ++column) {
    const auto kept = _widths.widths.find(column);
    if (kept != _widths.widths.end()) header()->resizeSection(column, kept->second);
    else
      header()->resizeSection(
          column, std::max(sizeHintForColumn(column),
                           std::max(header()->sectionSizeHint(column), _least[static_cast<std::size_t>(column)])));
  }
  updateGeometry();
}

void PanelList::selectAll() {
  // One range: Qt's own goes through every row.
  if (_model.rowCount() == 0) return;
  selectionModel()->select(
      QItemSelection(_model.index(0, 0), _model.index(_model.rowCount() - 1, _model.columnCount() - 1)),
      QItemSelectionModel::ClearAndSelect);
}

QRegion PanelList::visualRegionForSelection(const QItemSelection& selection) const {
  // Qt's own finds each range's first and last rows among all the rows, from the last
  // one it found: a pass over every row for a range that ends far below the view, and
  // another for the next look at a row in view (a select all of 100,000 rows paid two).
  // The rows in view are a line each, and repainting them all costs no more.
  return selection.isEmpty() ? QRegion() : QRegion(viewport()->rect());
}

void PanelList::keyPressEvent(QKeyEvent* event) {
  // Delete alone: Shift+Delete cuts elsewhere, and the list has nothing to cut.
  if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier && _actions.deleteKey) {
    _actions.deleteKey();
    return;
  }
  QTreeView::keyPressEvent(event);
}

void PanelList::dragEnterEvent(QDragEnterEvent* event) {
  // Read once as the drag comes in, not at every move over the list.
  _dragTaken = _actions.dropped && LocalPaths(event->mimeData());
  if (!_dragTaken) return event->ignore();
  event->acceptProposedAction();
}

void PanelList::dragMoveEvent(QDragMoveEvent* event) {
  if (!_dragTaken) return event->ignore();
  event->acceptProposedAction();
}

void PanelList::dropEvent(QDropEvent* event) {
  const auto paths = LocalPaths(event->mimeData());
  if (!_actions.dropped || !paths) return event->ignore();
  event->acceptProposedAction();
  _actions.dropped(*paths);
}

}  // namespace velbatch
