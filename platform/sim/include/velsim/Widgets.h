// The widget tree as the user sees it: look-ups by name and a full description of each
// widget, read from the toolkit's tree.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DialogAccess.h"
#include "VELDialog.h"
#include "VELSimExport.h"

namespace velsim {

struct ComboView {
  std::vector<std::string> lines;
  int selected;
};

struct EditorView {
  std::string text;
  int selectionFrom, selectionTo;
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
};

// The widget and everything beneath it.
VELSIM_API WidgetView Describe(const VELDialog& widget);

// How many widgets of that name the tree under root holds (root included).
VELSIM_API std::size_t CountNamed(const VELDialog& root, std::string_view name);
// The one widget of that name under root; null when there is none or more than one.
VELSIM_API VELDialog* FindNamed(const VELDialog& root, std::string_view name);
// As FindNamed, but a missing or ambiguous name, or a widget of another class, throws
// std::runtime_error saying which.
VELSIM_API VELDialog& Find(const VELDialog& root, std::string_view name);
template <class Widget>
Widget& FindAs(const VELDialog& root, std::string_view name);

[[noreturn]] VELSIM_API void ThrowWrongClass(const VELDialog& widget, const char* wanted);

template <class Widget>
Widget& FindAs(const VELDialog& root, std::string_view name) {
  VELDialog& widget = Find(root, name);
  auto* typed = dynamic_cast<Widget*>(&widget);
  if (!typed) ThrowWrongClass(widget, Widget::ClassMetaObject().GetClassName());
  return *typed;
}

}  // namespace velsim
