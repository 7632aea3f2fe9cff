// Making the panel's Qt widgets from the toolkit's tree, and keeping them in step.
#include "PanelView.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "VELDlgDialog.h"
#include "VELDlgNotify.h"
#include "velsim/sim/Observe.h"

namespace velbatch {

namespace {

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// How a child sits in the view, or nothing when the view leaves it to a window of Qt's
// own: a message window (shown as a message box) or a selection box's dialog (a file
// dialog). Other dialog windows without a cell become windows of their own.
std::optional<PanelView::Role> RoleOf(const VELDialog& child, const velsim::WidgetView& view,
                                      const std::set<const VELDialog*>& boxDialogs) {
  if (view.grid) return PanelView::Role::InGrid;
  if (dynamic_cast<const VELDlgNotify*>(&child) || boxDialogs.count(&child)) return std::nullopt;
  if (dynamic_cast<const VELDlgDialog*>(&child)) return PanelView::Role::Window;
  return PanelView::Role::Stacked;
}

bool HoldsWidgets(const velsim::WidgetView& view, PanelView::Role role) {
  return role == PanelView::Role::Panel || role == PanelView::Role::Window || ShapeOf(view) == Shape::Container;
}

// The tree in pre-order, each entry after its parent.
void Walk(const VELDialog& dialog, const velsim::WidgetView& view, int parent, PanelView::Role role,
          const std::set<const VELDialog*>& boxDialogs, std::vector<PanelView::Entry>& entries) {
  entries.push_back({&view, parent, role});
  if (!HoldsWidgets(view, role)) return;
  const int self = static_cast<int>(entries.size()) - 1;
  const std::vector<VELDialog*>& children = velsim::Children(dialog);
  for (std::size_t i = 0; i < children.size(); ++i)
    if (const auto childRole = RoleOf(*children[i], view.children[i], boxDialogs))
      Walk(*children[i], view.children[i], self, *childRole, boxDialogs, entries);
}

std::set<const VELDialog*> BoxDialogs() {
  std::set<const VELDialog*> dialogs;
  for (const auto& record : velsim::Boxes())
    if (const VELDialog* dialog = velsim::DialogOf(*record)) dialogs.insert(dialog);
  return dialogs;
}

// What decides which Qt widgets the tree needs and where they sit.
std::string ShapeOfTree(const std::vector<PanelView::Entry>& entries) {
  std::string shape;
  for (const PanelView::Entry& entry : entries) {
    const velsim::WidgetView& view = *entry.view;
    shape += std::to_string(entry.parent) + ' ' + std::to_string(static_cast<int>(entry.role)) + ' ' +
             view.className + ' ' + view.name + ' ' + std::to_string(static_cast<int>(ShapeOf(view)));
    if (view.grid)
      for (int number : {view.grid->row, view.grid->column, view.grid->rows, view.grid->columns})
        shape += ' ' + std::to_string(number);
    if (view.list) shape += " columns " + std::to_string(view.list->columns.size());
    shape += '\n';
  }
  return shape;
}

QString Lines(const std::vector<std::string>& lines) {
  QStringList joined;
  for (const std::string& line : lines) joined << Text(line);
  return joined.join('\n');
}

bool SameRows(const QTreeWidget& tree, const std::vector<std::vector<std::string>>& rows) {
  if (tree.topLevelItemCount() != static_cast<int>(rows.size())) return false;
  for (int row = 0; row < tree.topLevelItemCount(); ++row)
    for (std::size_t column = 0; column < rows[static_cast<std::size_t>(row)].size(); ++column)
      if (tree.topLevelItem(row)->text(static_cast<int>(column)) != Text(rows[static_cast<std::size_t>(row)][column]))
        return false;
  return true;
}

void ApplyList(const velsim::ListView& list, QTreeWidget& tree) {
  const QSignalBlocker quiet(tree);
  QStringList titles;
  for (const velsim::ListColumn& column : list.columns) titles << Text(column.title);
  tree.setHeaderLabels(titles);
  if (!SameRows(tree, list.rows)) {
    tree.clear();
    for (const auto& row : list.rows) {
      QStringList cells;
      for (const std::string& cell : row) cells << Text(cell);
      tree.addTopLevelItem(new QTreeWidgetItem(cells));
    }
  }
  for (int row = 0; row < tree.topLevelItemCount(); ++row) {
    const bool selected = std::find(list.selected.begin(), list.selected.end(), row) != list.selected.end();
    tree.topLevelItem(row)->setSelected(selected);
  }
}

void ApplyCombo(const velsim::ComboView& combo, QComboBox& box) {
  const QSignalBlocker quiet(box);
  QStringList lines;
  for (const std::string& line : combo.lines) lines << Text(line);
  QStringList shown;
  for (int i = 0; i < box.count(); ++i) shown << box.itemText(i);
  if (shown != lines) {
    box.clear();
    box.addItems(lines);
  }
  box.setCurrentIndex(combo.selected);
}

// An editor is as wide as its text, and no narrower than the toolkit's editors are drawn.
void ApplyEditor(const velsim::EditorView& editor, QLineEdit& line) {
  const QString text = Text(editor.text);
  const QFontMetrics metrics = line.fontMetrics();
  line.setMinimumWidth(std::max(metrics.horizontalAdvance(QString(kEditorMinimum, 'x')),
                                metrics.horizontalAdvance(text + "xx")));
  if (line.text() != text) line.setText(text);
  if (editor.selectionTo > editor.selectionFrom) line.setSelection(editor.selectionFrom, editor.selectionTo - editor.selectionFrom);
  else line.deselect();
}

// The list as wide as its columns say (in characters) and as high as its visible lines.
void SizeList(const velsim::ListView& list, QTreeWidget& tree) {
  const QFontMetrics metrics = tree.fontMetrics();
  const std::vector<int> widths = ListColumnWidths(list);
  int total = 0;
  for (std::size_t column = 0; column < widths.size(); ++column) {
    const int width = metrics.horizontalAdvance(QString(widths[column] + 2, 'x'));
    tree.header()->resizeSection(static_cast<int>(column), width);
    total += width;
  }
  tree.setMinimumWidth(total + 2 * tree.frameWidth());
  tree.setMinimumHeight((std::max(list.visibleLines, 1) + 2) * metrics.height());
}

std::vector<int> SelectedRows(const QTreeWidget& tree) {
  std::vector<int> rows;
  for (QTreeWidgetItem* item : tree.selectedItems()) rows.push_back(tree.indexOfTopLevelItem(item));
  std::sort(rows.begin(), rows.end());
  return rows;
}

}  // namespace

PanelView::PanelView(QWidget& host, PanelInput input, std::function<bool(const std::string&)> takesInput)
    : _host(host), _input(std::move(input)), _takesInput(std::move(takesInput)) {
  if (!_host.layout()) new QVBoxLayout(&_host);
}

PanelView::~PanelView() { Discard(); }

void PanelView::Sync(const VELDialog& panel) {
  const velsim::WidgetView tree = velsim::Describe(panel);
  std::vector<Entry> entries;
  Walk(panel, tree, -1, Role::Panel, BoxDialogs(), entries);
  const std::string shape = ShapeOfTree(entries);
  if (shape != _shape) {
    Build(entries);
    _shape = shape;
  }
  for (std::size_t i = 0; i < entries.size(); ++i) Apply(*entries[i].view, _bindings[i]);
}

void PanelView::Discard() {
  // The widgets go once the event that changed the tree is over: one of them may be
  // the sender of the signal that got here.
  for (Binding& binding : _bindings) {
    // Children go with their container.
    if (!binding.widget || !(binding.widget->isWindow() || binding.widget->parentWidget() == &_host)) continue;
    binding.widget->hide();
    _host.layout()->removeWidget(binding.widget);
    binding.widget->deleteLater();
  }
  _bindings.clear();
}

void PanelView::Build(const std::vector<Entry>& entries) {
  Discard();
  _bindings.resize(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    Binding& binding = _bindings[i];
    binding.shape = ShapeOf(*entries[i].view);
    binding.visibility = 0;  // not applied yet
    binding.widget = Make(entries[i], binding);
    binding.widget->setObjectName(Text(entries[i].view->name));
    Place(entries[i], binding.widget);
  }
}

QWidget* PanelView::Make(const Entry& entry, Binding& binding) {
  if (HoldsWidgets(*entry.view, entry.role)) return MakeContainer(entry, binding);
  const std::string name = entry.view->name;
  switch (binding.shape) {
    case Shape::Label: return new QLabel;
    case Shape::Button: {
      auto* button = new QPushButton;
      QObject::connect(button, &QPushButton::clicked, [this, name] { _input.press(name); });
      return button;
    }
    case Shape::Editor: {
      auto* editor = new QLineEdit;
      // The toolkit's editor takes no typing from the control surface: it shows what the
      // panel puts in it.
      editor->setReadOnly(true);
      return editor;
    }
    case Shape::Combo: {
      auto* combo = new QComboBox;
      if (_takesInput(name))
        QObject::connect(combo, &QComboBox::activated, [this, name](int line) { _input.chooseLine(name, line); });
      return combo;
    }
    case Shape::List: {
      auto* tree = new QTreeWidget;
      tree->setRootIsDecorated(false);
      tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
      tree->setColumnCount(static_cast<int>(entry.view->list->columns.size()));
      SizeList(*entry.view->list, *tree);
      if (_takesInput(name))
        QObject::connect(tree, &QTreeWidget::itemSelectionChanged,
                         [this, name, tree] { _input.selectRows(name, SelectedRows(*tree)); });
      return tree;
    }
    case Shape::Container: break;  // made above: a container holds widgets
  }
  return MakeContainer(entry, binding);
}

QWidget* PanelView::MakeContainer(const Entry& entry, Binding& binding) {
  QWidget* frame = nullptr;
  if (entry.role == Role::Window) frame = new QDialog(_host.window());
  else if (!entry.view->title.empty()) frame = new QGroupBox;
  else frame = new QWidget;
  auto* content = new QVBoxLayout(frame);
  if (entry.role != Role::Window && entry.view->title.empty()) content->setContentsMargins(0, 0, 0, 0);
  binding.grid = new QGridLayout;
  binding.stack = new QVBoxLayout;
  binding.lines = new QLabel;
  content->addLayout(binding.grid);
  content->addLayout(binding.stack);
  content->addWidget(binding.lines);
  content->addStretch();
  return frame;
}

void PanelView::Place(const Entry& entry, QWidget* widget) {
  switch (entry.role) {
    case Role::Panel: _host.layout()->addWidget(widget); return;
    case Role::Window: return;
    case Role::Stacked: _bindings[static_cast<std::size_t>(entry.parent)].stack->addWidget(widget); return;
    case Role::InGrid: {
      const velsim::GridPlacement& cell = *entry.view->grid;
      _bindings[static_cast<std::size_t>(entry.parent)].grid->addWidget(widget, cell.row, cell.column,
                                                                         std::max(1, cell.rows), std::max(1, cell.columns));
      return;
    }
  }
}

void PanelView::Apply(const velsim::WidgetView& view, Binding& binding) {
  QWidget* widget = binding.widget;
  if (!widget) return;
  widget->setEnabled(view.Enabled());
  const QString title = Text(view.title);
  if (binding.lines) {
    binding.lines->setText(Lines(view.settingsNames));
    binding.lines->setVisible(!view.settingsNames.empty());
    if (auto* group = qobject_cast<QGroupBox*>(widget)) group->setTitle(title);
    if (widget->isWindow()) widget->setWindowTitle(title);
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setText(title);
  } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
    button->setText(title);
  } else if (auto* editor = qobject_cast<QLineEdit*>(widget)) {
    ApplyEditor(*view.editor, *editor);
  } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    ApplyCombo(*view.combo, *combo);
  } else if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
    ApplyList(*view.list, *tree);
  }
  // Shown or hidden only when the toolkit changes it, so that a window the person closed
  // stays closed until the panel shows it again.
  if (view.visibility != binding.visibility) {
    binding.visibility = view.visibility;
    widget->setVisible(view.Shown());
  }
}

}  // namespace velbatch
