// The widget tree as the user sees it: look-ups by name and a full description of each
// widget, read from the toolkit's tree.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "VELDialog.h"
#include "velsim/records/DialogRecords.h"
#include "velsim/sim/VELSimExport.h"

class VELDlgMultiList;

namespace velsim {

struct ComboView {
  std::vector<std::string> lines;
  int selected;
  int visibleWidth = 0;  // in characters
};

struct EditorView {
  std::string text;
  int selectionFrom, selectionTo;
  int visibleWidth = 0;  // in characters
};

struct ListView {
  std::vector<ListColumn> columns;
  int visibleColumns, visibleLines;
  std::vector<std::vector<std::string>> rows;
  std::vector<int> selected;
};

struct WidgetView {
  std::string className;
  std::string name;
  std::string title;
  unsigned long sensitivity;
  unsigned long visibility;
  std::optional<GridPlacement> grid;
  std::optional<ComboView> combo;
  std::optional<EditorView> editor;
  std::optional<ListView> list;
  std::vector<std::string> settingsNames;  // a conversion-options dialog's
  std::vector<WidgetView> children;
  std::uint64_t style = 0;  // as given when the widget was made

  // As the toolkit treats the values: every sensitivity but kDisabled takes input, every
  // visibility but kHidden shows the widget.
  bool Enabled() const { return sensitivity != kDisabled; }
  bool Shown() const { return visibility != kHidden; }
};

// The widget and everything beneath it.
VELSIM_API WidgetView Describe(const VELDialog& widget);
// As Describe, but every list without its rows (its columns, sizes and selection kept),
// for a caller that reads the rows it shows through the list itself: a view of a large
// list that is kept in step after every event.
VELSIM_API WidgetView DescribeWithoutRows(const VELDialog& widget);
// The widget's children, in the order they were made (that of WidgetView::children), and
// its parent (null for a top-level widget).
VELSIM_API const std::vector<VELDialog*>& Children(const VELDialog& widget);
VELSIM_API VELDialog* Parent(const VELDialog& widget);
// The rows selected in the list, in order: Describe's ListView::selected, without the rows.
VELSIM_API const std::vector<int>& SelectedRows(const VELDlgMultiList& list);

// How many widgets of that name the tree under root holds (root included).
VELSIM_API std::size_t CountNamed(const VELDialog& root, std::string_view name);
// The one widget of that name under root; null when there is none or more than one.
VELSIM_API VELDialog* FindNamed(const VELDialog& root, std::string_view name);
// As FindNamed, but a missing or ambiguous name, or a widget of another class, throws
// std::runtime_error saying which.
VELSIM_API VELDialog& Find(const VELDialog& root, std::string_view name);
template <class Widget>
Widget& FindAs(const VELDialog& root, std::string_view name);

// What Find and FindAs would throw, for a caller that would rather not catch: why the
// tree under root holds no one widget of that name (of that class); nullopt when it does.
VELSIM_API std::optional<std::string> WhyNotFound(const VELDialog& root, std::string_view name);
template <class Widget>
std::optional<std::string> WhyNotFoundAs(const VELDialog& root, std::string_view name);

VELSIM_API std::string WrongClassText(const VELDialog& widget, const char* wanted);
[[noreturn]] VELSIM_API void ThrowWrongClass(const VELDialog& widget, const char* wanted);

template <class Widget>
Widget& FindAs(const VELDialog& root, std::string_view name) {
  VELDialog& widget = Find(root, name);
  auto* typed = dynamic_cast<Widget*>(&widget);
  if (!typed) ThrowWrongClass(widget, Widget::ClassMetaObject().GetClassName());
  return *typed;
}

template <class Widget>
std::optional<std::string> WhyNotFoundAs(const VELDialog& root, std::string_view name) {
  if (std::optional<std::string> why = WhyNotFound(root, name)) return why;
  const VELDialog& widget = *FindNamed(root, name);
  if (dynamic_cast<const Widget*>(&widget)) return std::nullopt;
  return WrongClassText(widget, Widget::ClassMetaObject().GetClassName());
}

}  // namespace velsim
