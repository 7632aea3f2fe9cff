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
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <set>
#include <tuple>

#include "AccessibleCombo.h"
#include "VELDlgDialog.h"
#include "VELDlgMultiList.h"
#include "VELDlgNotify.h"
#include "velsim/sim/Observe.h"

namespace velbatch {

namespace {

using Entries = std::vector<PanelView::Entry>;

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// The room a title bar takes besides its title: the window's icon and buttons.
constexpr int kTitleBarButtons = 160;

// How a child sits in the view, or nothing when the view leaves it to a window of Qt's
// own: a message window (shown as a message box) or a selection box's dialog (a file
// dialog). Other dialog windows without a cell become windows of their own.
std::optional<PanelView::Role> RoleOf(const VELDialog& child, const velsim::WidgetView& view,
                                      const std::set<const VELDialog*>& boxDialogs) {
  if (view.grid) return PanelView::Role::InGrid;
  if (dynamic_cast<const VELDlgNotify*>(&child) || boxDialogs.contains(&child)) return std::nullopt;
  if (dynamic_cast<const VELDlgDialog*>(&child)) return PanelView::Role::Window;
  return PanelView::Role::Stacked;
}

bool HoldsWidgets(const velsim::WidgetView& view, PanelView::Role role) {
  return role == PanelView::Role::Panel || role == PanelView::Role::Window || ShapeOf(view) == Shape::Container;
}

// The tree in pre-order, each entry after its parent.
void Walk(const VELDialog& dialog, const velsim::WidgetView& view, int parent, PanelView::Role role,
          const std::set<const VELDialog*>& boxDialogs, Entries& entries) {
  entries.push_back({&dialog, &view, parent, role});
  if (!HoldsWidgets(view, role)) return;
  const int self = static_cast<int>(entries.size()) - 1;
  const std::vector<VELDialog*>& children = velsim::Children(dialog);
  for (std::size_t i = 0; i < children.size(); ++i)
    if (const auto childRole = RoleOf(*children[i], view.children[i], boxDialogs))
      Walk(*children[i], view.children[i], self, *childRole, boxDialogs, entries);
}

// The walk split into the panel's part and each window's, in the order of the walk; each
// entry's parent is its place in its own part (-1 for the part's first).
std::vector<Entries> PartsOf(const Entries& entries) {
  std::vector<Entries> parts;
  std::vector<std::pair<std::size_t, int>> places;  // each entry's part and place in it
  for (PanelView::Entry entry : entries) {
    std::size_t part = 0;
    if (entry.parent < 0 || entry.role == PanelView::Role::Window) {
      part = parts.size();
      parts.emplace_back();
      entry.parent = -1;
    } else {
      const auto [parentPart, place] = places[static_cast<std::size_t>(entry.parent)];
      part = parentPart;
      entry.parent = place;
    }
    places.emplace_back(part, static_cast<int>(parts[part].size()));
    parts[part].push_back(entry);
  }
  return parts;
}

std::set<const VELDialog*> BoxDialogs() {
  std::set<const VELDialog*> dialogs;
  for (const auto& record : velsim::Boxes())
    if (const VELDialog* dialog = velsim::DialogOf(*record)) dialogs.insert(dialog);
  return dialogs;
}

// What decides which Qt widgets a part needs and where they sit.
std::string ShapeOfTree(const Entries& entries) {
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

// The part's entries in the order Tab visits them.
std::vector<std::size_t> TabSequence(const Entries& entries) {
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

// Whether `widget`'s cell is the one just below `label`'s, or else just right of it, in
// the same grid: 1 below, 2 right, 0 neither.
int NextTo(const PanelView::Entry& label, const PanelView::Entry& widget) {
  if (label.role != PanelView::Role::InGrid || widget.role != PanelView::Role::InGrid || label.parent != widget.parent)
    return 0;
  const velsim::GridPlacement& from = *label.view->grid;
  const velsim::GridPlacement& to = *widget.view->grid;
  if (to.row == from.row + std::max(1, from.rows) && to.column == from.column) return 1;
  if (to.row == from.row && to.column == from.column + std::max(1, from.columns)) return 2;
  return 0;
}

}  // namespace

PanelView::PanelView(QWidget& host, PanelInput input, std::function<bool(const std::string&)> takesInput)
    : _host(host), _input(std::move(input)), _takesInput(std::move(takesInput)) {
  if (!_host.layout()) new QVBoxLayout(&_host);
  NameCombosByTheirLabels();
}

PanelView::~PanelView() {
  for (Part& part : _parts) Discard(part);
}

void PanelView::Sync(const VELDialog& panel) {
  const velsim::WidgetView tree = velsim::DescribeWithoutRows(panel);
  Entries entries;
  Walk(panel, tree, -1, Role::Panel, BoxDialogs(), entries);
  const std::vector<Entries> parts = PartsOf(entries);
  for (std::size_t i = parts.size(); i < _parts.size(); ++i) Discard(_parts[i]);
  _parts.resize(parts.size());
  for (std::size_t i = 0; i < parts.size(); ++i) {
    Part& part = _parts[i];
    if (std::string shape = ShapeOfTree(parts[i]); shape != part.shape) {
      Build(part, parts[i]);
      part.shape = std::move(shape);
    }
    for (std::size_t j = 0; j < parts[i].size(); ++j) Apply(parts[i][j], part.bindings[j]);
  }
}

void PanelView::Detach() {
  for (Part& part : _parts)
    for (Binding& binding : part.bindings)
      if (auto* list = dynamic_cast<PanelList*>(binding.widget.data())) list->Detach();
}

QWidget* PanelView::FirstInTabOrder() const {
  if (_parts.empty()) return nullptr;
  for (const std::size_t i : _parts.front().tabs)
    if (QWidget* widget = _parts.front().bindings[i].widget; widget && widget->isEnabled() && widget->isVisible())
      return widget;
  return nullptr;
}

void PanelView::Discard(Part& part) {
  // The widgets go once the event that changed the tree is over: one of them may be
  // the sender of the signal that got here.
  for (Binding& binding : part.bindings) {
    // Children go with their container.
    if (!binding.widget || !(binding.widget->isWindow() || binding.widget->parentWidget() == &_host)) continue;
    binding.widget->hide();
    _host.layout()->removeWidget(binding.widget);
    binding.widget->deleteLater();
  }
  part.bindings.clear();
  part.tabs.clear();
  part.shape.clear();
}

void PanelView::Build(Part& part, const Entries& entries) {
  // A window made afresh that the person had closed stays closed.
  const std::optional<unsigned long> closedAt = part.bindings.empty() ? std::nullopt : part.bindings.front().closedAt;
  Discard(part);
  part.bindings.resize(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    Binding& binding = part.bindings[i];
    binding.shape = ShapeOf(*entries[i].view);
    binding.widget = Make(entries[i], binding);
    binding.widget->setObjectName(Text(entries[i].view->name));
    Place(part, entries[i], binding.widget);
  }
  if (entries.front().role == Role::Window) part.bindings.front().closedAt = closedAt;
  OrderTabs(part, entries);
  PairLabels(part, entries);
}

void PanelView::OrderTabs(Part& part, const Entries& entries) {
  QWidget* previous = nullptr;
  for (const std::size_t i : TabSequence(entries)) {
    QWidget* widget = part.bindings[i].widget;
    if (!(widget->focusPolicy() & Qt::TabFocus)) continue;
    if (previous) QWidget::setTabOrder(previous, widget);
    part.tabs.push_back(i);
    previous = widget;
  }
}

void PanelView::PairLabels(Part& part, const Entries& entries) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    auto* label = qobject_cast<QLabel*>(part.bindings[i].widget.data());
    if (!label || part.bindings[i].shape != Shape::Label) continue;
    std::optional<std::size_t> named;
    for (std::size_t j = 0; j < entries.size(); ++j) {
      const Shape shape = part.bindings[j].shape;
      if (shape == Shape::Label || shape == Shape::Container || part.bindings[j].named) continue;
      const int place = NextTo(entries[i], entries[j]);
      if (place == 1 || (place == 2 && !named)) named = j;
    }
    if (!named) continue;
    part.bindings[i].buddy = part.bindings[*named].widget;
    part.bindings[*named].named = true;
    label->setBuddy(part.bindings[*named].widget);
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
      // Named before a screen reader first asks for it: it is then named by its label
      // (NameCombosByTheirLabels), not by its line.
      combo->setAccessibleName(Text(entry.view->title));
      if (_takesInput(name))
        QObject::connect(combo, &QComboBox::activated, [this, name](int line) { _input.chooseLine(name, line); });
      return combo;
    }
    case Shape::List: {
      PanelList::Actions actions;
      if (_takesInput(name)) {
        actions.selected = [this, name](const std::vector<int>& rows) { _input.selectRows(name, rows); };
        actions.deleteKey = [this, name] { _input.deleteKey(name); };
        actions.dropped = [this, name](const std::vector<std::string>& paths) { _input.dropped(name, paths); };
      }
      return new PanelList(*entry.view->list, std::move(actions), _columnWidths[name]);
    }
    case Shape::Container: break;  // made above: a container holds widgets
  }
  return MakeContainer(entry, binding);
}

QWidget* PanelView::MakeContainer(const Entry& entry, Binding& binding) {
  QWidget* frame = nullptr;
  if (entry.role == Role::Window) frame = MakeWindow();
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

QWidget* PanelView::MakeWindow() {
  auto* window = new QDialog(_host.window());
  auto* layout = new QVBoxLayout(window);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
  layout->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::reject);
  // Closed by the person (Close, Escape, the title bar): closed until the panel shows it
  // again, even when its widgets are made afresh.
  QObject::connect(window, &QDialog::finished, [this, window] {
    for (Part& part : _parts)
      if (!part.bindings.empty() && part.bindings.front().widget == window)
        part.bindings.front().closedAt = part.bindings.front().visibility;
  });
  return window;
}

void PanelView::Place(Part& part, const Entry& entry, QWidget* widget) {
  switch (entry.role) {
    case Role::Panel: _host.layout()->addWidget(widget); return;
    case Role::Window: return;
    case Role::Stacked: part.bindings[static_cast<std::size_t>(entry.parent)].stack->addWidget(widget); return;
    case Role::InGrid: {
      const velsim::GridPlacement& cell = *entry.view->grid;
      part.bindings[static_cast<std::size_t>(entry.parent)].grid->addWidget(
          widget, cell.row, cell.column, std::max(1, cell.rows), std::max(1, cell.columns));
      return;
    }
  }
}

void PanelView::Apply(const Entry& entry, Binding& binding) {
  const velsim::WidgetView& view = *entry.view;
  QWidget* widget = binding.widget;
  if (!widget) return;
  // A widget is shown before its contents change, so that its container makes room for
  // them; a window after, so that it opens at their size.
  if (!widget->isWindow()) ApplyVisibility(view, binding);
  widget->setEnabled(view.Enabled());
  const QString title = Text(view.title);
  // A screen reader names a widget by its label, else by its own title.
  if (binding.buddy) binding.buddy->setAccessibleName(title);
  else if (!binding.named &&
           (binding.shape == Shape::Editor || binding.shape == Shape::Combo || binding.shape == Shape::List))
    widget->setAccessibleName(title);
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
    list->Apply(*view.list, dynamic_cast<const VELDlgMultiList*>(entry.dialog));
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
  if (binding.closedAt && *binding.closedAt != view.visibility) binding.closedAt.reset();
  binding.visibility = view.visibility;
  const bool shown = view.Shown() && !binding.closedAt;
  if (!window || !shown) return widget->setVisible(shown);
  ShowWindow(*widget);
}

void PanelView::ShowWindow(QWidget& window) {
  // Sized to its contents, and wide enough for its title.
  window.adjustSize();
  const int titled = window.fontMetrics().horizontalAdvance(window.windowTitle()) + kTitleBarButtons;
  window.resize(std::max(window.width(), titled), window.height());
  window.show();
  // Qt centres each over the main window: a second one would hide the first exactly.
  // Each moves down and right by a title bar's height while another one is there.
  const int step = 2 * window.fontMetrics().height();
  const QRect screen = window.screen() ? window.screen()->availableGeometry() : QRect();
  const auto covered = [&] {
    return std::any_of(_parts.begin(), _parts.end(), [&](const Part& part) {
      const QWidget* other = part.bindings.empty() ? nullptr : part.bindings.front().widget.data();
      return other && other != &window && other->isWindow() && other->isVisible() && other->pos() == window.pos();
    });
  };
  for (std::size_t moves = 0; moves < _parts.size() && covered(); ++moves) {
    QPoint next = window.pos() + QPoint(step, step);
    if (!screen.isEmpty() && !screen.contains(QRect(next, window.frameGeometry().size()))) next = screen.topLeft();
    window.move(next);
  }
  window.raise();
  window.activateWindow();
}

}  // namespace velbatch
