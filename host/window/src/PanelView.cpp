// Making the panel's Qt widgets from the toolkit's tree, and keeping them in step.
// SPDX-License-Identifier: Apache-2.0
#include "PanelView.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <set>
#include <tuple>

#include "VELDlgDialog.h"
#include "VELDlgNotify.h"
#include "velsim/sim/Observe.h"

namespace velbatch {

namespace {

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// The room a title bar takes besides its title: the window's icon and buttons.
constexpr int kTitleBarButtons = 160;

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
  entries.push_back({&dialog, &view, parent, role});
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
    shape += std::to_string(entry.parent) + ' ' + std::to_string(static_cast<int>(entry.role)) + ' ' + view.className +
             ' ' + view.name + ' ' + std::to_string(static_cast<int>(ShapeOf(view)));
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

// The editor shows the start of its text, and all of it in its tooltip: a long path
// scrolls in the editor instead of widening the window.
void ApplyEditor(const velsim::EditorView& editor, QLineEdit& line) {
  const QString text = Text(editor.text);
  if (line.text() != text) {
    line.setText(text);
    line.setToolTip(text);
    line.setCursorPosition(0);
  }
  if (editor.selectionTo > editor.selectionFrom)
    line.setSelection(editor.selectionFrom, editor.selectionTo - editor.selectionFrom);
  else line.deselect();
}

// A push button that Enter presses as well as Space, as on a dialog.
class PushButton : public QPushButton {
protected:
  void keyPressEvent(QKeyEvent* event) override {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) return click();
    QPushButton::keyPressEvent(event);
  }
};

// Where Tab puts a widget among its siblings: a grid's cells row by row, left to right,
// then what the container stacks, then its windows.
std::tuple<int, int, int> TabPlace(const PanelView::Entry& entry) {
  switch (entry.role) {
    case PanelView::Role::InGrid: return {0, entry.view->grid->row, entry.view->grid->column};
    case PanelView::Role::Stacked: return {1, 0, 0};
    case PanelView::Role::Panel:
    case PanelView::Role::Window: break;
  }
  return {2, 0, 0};
}

// The walk's entries in the order Tab visits them.
std::vector<std::size_t> TabSequence(const std::vector<PanelView::Entry>& entries) {
  std::vector<std::vector<std::size_t>> children(entries.size() + 1);  // the last: the roots
  for (std::size_t i = 0; i < entries.size(); ++i)
    children[entries[i].parent < 0 ? entries.size() : static_cast<std::size_t>(entries[i].parent)].push_back(i);
  for (auto& siblings : children)
    std::stable_sort(siblings.begin(), siblings.end(),
                     [&](std::size_t a, std::size_t b) { return TabPlace(entries[a]) < TabPlace(entries[b]); });
  std::vector<std::size_t> sequence;
  std::vector<std::size_t> pending(children.back().rbegin(), children.back().rend());
  while (!pending.empty()) {
    const std::size_t next = pending.back();
    pending.pop_back();
    sequence.push_back(next);
    pending.insert(pending.end(), children[next].rbegin(), children[next].rend());
  }
  return sequence;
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
  std::erase_if(_closed, [&](const auto& closed) {
    return std::none_of(entries.begin(), entries.end(),
                        [&](const Entry& entry) { return entry.dialog == closed.first; });
  });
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
    binding.dialog = entries[i].dialog;
    binding.shape = ShapeOf(*entries[i].view);
    binding.visibility = 0;  // not applied yet
    binding.widget = Make(entries[i], binding);
    binding.widget->setObjectName(Text(entries[i].view->name));
    Place(entries[i], binding.widget);
  }
  OrderTabs(entries);
}

void PanelView::OrderTabs(const std::vector<Entry>& entries) {
  QWidget* previous = nullptr;
  for (const std::size_t i : TabSequence(entries)) {
    QWidget* widget = _bindings[i].widget;
    if (entries[i].role == Role::Window) previous = nullptr;  // a window has a Tab order of its own
    if (!(widget->focusPolicy() & Qt::TabFocus)) continue;
    if (previous && previous->window() == widget->window()) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
}

QWidget* PanelView::Make(const Entry& entry, Binding& binding) {
  if (HoldsWidgets(*entry.view, entry.role)) return MakeContainer(entry, binding);
  const std::string name = entry.view->name;
  switch (binding.shape) {
    case Shape::Label: return new QLabel;
    case Shape::Button: {
      auto* button = new PushButton;
      QObject::connect(button, &QPushButton::clicked, [this, name] { _input.press(name); });
      return button;
    }
    case Shape::Editor: {
      auto* editor = new QLineEdit;
      // The toolkit's editor takes no typing from the control surface: it shows what the
      // panel puts in it.
      editor->setReadOnly(true);
      editor->setMinimumWidth(editor->fontMetrics().horizontalAdvance(QString(kEditorMinimum, 'x')));
      return editor;
    }
    case Shape::Combo: {
      auto* combo = new QComboBox;
      if (_takesInput(name))
        QObject::connect(combo, &QComboBox::activated, [this, name](int line) { _input.chooseLine(name, line); });
      return combo;
    }
    case Shape::List: {
      const bool takesInput = _takesInput(name);
      PanelList::Actions actions;
      if (takesInput) {
        actions.deleteKey = [this, name] { _input.deleteKey(name); };
        actions.dropped = [this, name](const QStringList& paths) { _input.dropped(name, paths); };
      }
      auto* list = new PanelList(*entry.view->list, std::move(actions), _columnWidths[name]);
      if (takesInput)
        QObject::connect(list, &QTreeWidget::itemSelectionChanged,
                         [this, name, list] { _input.selectRows(name, SelectedRows(*list)); });
      return list;
    }
    case Shape::Container: break;  // made above: a container holds widgets
  }
  return MakeContainer(entry, binding);
}

QWidget* PanelView::MakeContainer(const Entry& entry, Binding& binding) {
  QWidget* frame = nullptr;
  if (entry.role == Role::Window) frame = MakeWindow(entry);
  else if (!entry.view->title.empty()) frame = new QGroupBox;
  else frame = new QWidget;
  auto* content = new QVBoxLayout;
  if (entry.role != Role::Window && entry.view->title.empty()) content->setContentsMargins(0, 0, 0, 0);
  binding.grid = new QGridLayout;
  binding.stack = new QVBoxLayout;
  binding.lines = new QLabel;
  content->addLayout(binding.grid);
  content->addLayout(binding.stack);
  content->addWidget(binding.lines);
  content->addStretch();
  if (frame->layout()) static_cast<QVBoxLayout*>(frame->layout())->insertLayout(0, content);
  else frame->setLayout(content);
  return frame;
}

QWidget* PanelView::MakeWindow(const Entry& entry) {
  auto* window = new QDialog(_host.window());
  auto* layout = new QVBoxLayout(window);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
  layout->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::reject);
  // Closed by the person (Close, Escape, the title bar): closed until the panel shows it
  // again, even when the view is made afresh.
  QObject::connect(window, &QDialog::finished, [this, dialog = entry.dialog] {
    for (const Binding& binding : _bindings)
      if (binding.dialog == dialog) _closed[dialog] = binding.visibility;
  });
  return window;
}

void PanelView::Place(const Entry& entry, QWidget* widget) {
  switch (entry.role) {
    case Role::Panel: _host.layout()->addWidget(widget); return;
    case Role::Window: return;
    case Role::Stacked: _bindings[static_cast<std::size_t>(entry.parent)].stack->addWidget(widget); return;
    case Role::InGrid: {
      const velsim::GridPlacement& cell = *entry.view->grid;
      _bindings[static_cast<std::size_t>(entry.parent)].grid->addWidget(
          widget, cell.row, cell.column, std::max(1, cell.rows), std::max(1, cell.columns));
      return;
    }
  }
}

void PanelView::Apply(const velsim::WidgetView& view, Binding& binding) {
  QWidget* widget = binding.widget;
  if (!widget) return;
  // A widget is shown before its contents change, so that its container makes room for
  // them; a window after, so that it opens at their size.
  if (!widget->isWindow()) ApplyVisibility(view, binding);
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
  } else if (auto* list = dynamic_cast<PanelList*>(widget)) {
    list->Apply(*view.list);
  }
  if (widget->isWindow()) ApplyVisibility(view, binding);
}

void PanelView::ApplyVisibility(const velsim::WidgetView& view, Binding& binding) {
  // Shown or hidden only when the toolkit changes it, so that a window the person closed
  // stays closed until the panel shows it again.
  if (view.visibility == binding.visibility) return;
  QWidget* widget = binding.widget;
  const bool window = widget->isWindow();
  // A window shown before the main window waits for it, so as to come up in front of it.
  if (window && view.Shown() && !_host.window()->isVisible()) return;
  const auto closed = _closed.find(binding.dialog);
  if (closed != _closed.end() && closed->second != view.visibility) _closed.erase(closed);
  binding.visibility = view.visibility;
  const bool shown = view.Shown() && !_closed.count(binding.dialog);
  if (!window || !shown) return widget->setVisible(shown);
  // Sized to its contents, and wide enough for its title.
  widget->adjustSize();
  const int titled = widget->fontMetrics().horizontalAdvance(widget->windowTitle()) + kTitleBarButtons;
  widget->resize(std::max(widget->width(), titled), widget->height());
  widget->show();
  widget->raise();
  widget->activateWindow();
}

}  // namespace velbatch
