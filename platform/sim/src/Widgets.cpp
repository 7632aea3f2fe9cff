// Describing the widget tree and finding widgets by name.
// SPDX-License-Identifier: Apache-2.0
#include "velsim/sim/Widgets.h"

#include <stdexcept>

#include "VELDlgCombo.h"
#include "VELDlgEditor.h"
#include "VELDlgMultiList.h"
#include "VELMigrOptionsDialog.h"
#include "velsim/records/StringAccess.h"
#include "velsim/standin/DialogAccess.h"
#include "velsim/standin/MigrOptionsAccess.h"

namespace velsim {

// The stand-in's machinery, which the control surface alone reaches.
using standin::DialogAccess;
using standin::MigrOptionsAccess;

namespace {

ListView DescribeList(const VELDlgMultiList& list, bool withRows) {
  // The values are matched to ListView's fields by position, so a field added or moved there must
  // be added or moved here too. The empty braces are the rows, filled below only on request.
  ListView view{DialogAccess::Columns(list),
                DialogAccess::VisibleColumns(list),
                DialogAccess::VisibleLines(list),
                {},
                DialogAccess::SelectedRows(list)};
  if (!withRows) return view;
  const int columns = static_cast<int>(view.columns.size());
  // Turns the list's column-wise cells into rows: 3 lines under 4 columns give 3 vectors of 4
  // texts each. A list with lines but no columns still gives one empty vector per line.
  for (int row = 0; row < list.GetLineCount(); ++row) {
    std::vector<std::string>& cells = view.rows.emplace_back();
    for (int column = 0; column < columns; ++column) {
      // Made afresh for each cell, so that no text can carry over from the cell before.
      VELUnicodeString cell;
      list.GetColumnItem(column, cell, row);
      cells.emplace_back(cell.ConvertToChar());
    }
  }
  return view;
}

// Fills in the part of the view that fits the widget's class. The first cast that succeeds wins,
// so a class derived from one of these is described as its base, and a widget of another kind
// keeps all the optional parts empty.
void AddKindDetails(const VELDialog& widget, WidgetView& view, bool withRows) {
  if (const auto* combo = dynamic_cast<const VELDlgCombo*>(&widget)) {
    ComboView& details = view.combo.emplace(ComboView{{}, combo->GetSelect(), DialogAccess::VisibleTextWidth(*combo)});
    for (const VELUnicodeString& line : DialogAccess::Lines(*combo)) details.lines.emplace_back(line.ConvertToChar());
  } else if (const auto* editor = dynamic_cast<const VELDlgEditor*>(&widget)) {
    const auto [from, to] = DialogAccess::Selection(*editor);
    view.editor = EditorView{editor->GetText().ConvertToChar(), from, to, DialogAccess::VisibleTextWidth(*editor)};
  } else if (const auto* list = dynamic_cast<const VELDlgMultiList*>(&widget)) {
    view.list = DescribeList(*list, withRows);
  } else if (const auto* options = dynamic_cast<const VELMigrOptionsDialog*>(&widget)) {
    const VELListValVELString& names = MigrOptionsAccess::SettingsNames(*options);
    // This list type counts from 1, so the loop includes Size() itself: three names are read at 1,
    // 2 and 3.
    for (int i = 1; i <= names.Size(); ++i) view.settingsNames.emplace_back(velsim::TextOf(names[i]));
  }
}

// Visits the root first and then each child's subtree in order, adding matches to found without
// clearing it. It doesn't stop at the first match, because the callers must be able to tell one
// widget from several. The const_cast lets callers with a const root get widgets they can act on.
void Collect(const VELDialog& root, std::string_view name, std::vector<VELDialog*>& found) {
  if (name == velsim::TextOf(root.GetName())) found.push_back(const_cast<VELDialog*>(&root));
  for (const VELDialog* child : DialogAccess::Children(root)) Collect(*child, name, found);
}

// Copies one widget, then calls itself for each child with the same withRows, so lists at any
// depth are treated alike. The fields are set by position: the five empty braces are combo,
// editor, list, settingsNames and children, and style must stay last. AddKindDetails and the loop
// then fill what applies.
WidgetView DescribeTree(const VELDialog& widget, bool withRows) {
  WidgetView view{widget.GetMetaObject()->GetClassName(),
                  velsim::TextOf(widget.GetName()),
                  DialogAccess::Title(widget).ConvertToChar(),
                  DialogAccess::Sensitivity(widget),
                  DialogAccess::Visibility(widget),
                  DialogAccess::Grid(widget),
                  {},
                  {},
                  {},
                  {},
                  {},
                  DialogAccess::Style(widget)};
  AddKindDetails(widget, view, withRows);
  for (const VELDialog* child : DialogAccess::Children(widget)) view.children.push_back(DescribeTree(*child, withRows));
  return view;
}

}  // namespace

WidgetView Describe(const VELDialog& widget) { return DescribeTree(widget, true); }
WidgetView DescribeWithoutRows(const VELDialog& widget) { return DescribeTree(widget, false); }

const std::vector<VELDialog*>& Children(const VELDialog& widget) { return DialogAccess::Children(widget); }
VELDialog* Parent(const VELDialog& widget) { return DialogAccess::Parent(widget); }
const std::vector<int>& SelectedRows(const VELDlgMultiList& list) { return DialogAccess::SelectedRows(list); }

std::size_t CountNamed(const VELDialog& root, std::string_view name) {
  std::vector<VELDialog*> found;
  Collect(root, name, found);
  return found.size();
}

VELDialog* FindNamed(const VELDialog& root, std::string_view name) {
  std::vector<VELDialog*> found;
  Collect(root, name, found);
  // Two matches give null just as none does; WhyNotFound tells the cases apart.
  return found.size() == 1 ? found.front() : nullptr;
}

// Nullopt means exactly one match, which Find and WhyNotFoundAs rely on when they dereference
// FindNamed's result unchecked. Two widgets called ok give the text: 2 widgets named 'ok'.
std::optional<std::string> WhyNotFound(const VELDialog& root, std::string_view name) {
  const std::size_t count = CountNamed(root, name);
  if (count == 0) return "no widget named '" + std::string(name) + "'";
  if (count > 1) return std::to_string(count) + " widgets named '" + std::string(name) + "'";
  return std::nullopt;
}

VELDialog& Find(const VELDialog& root, std::string_view name) {
  if (std::optional<std::string> why = WhyNotFound(root, name)) throw std::runtime_error(*why);
  // The tree is searched a second time here; the pointer can't be null because the check above has
  // just counted one match in the same tree.
  return *FindNamed(root, name);
}

std::string WrongClassText(const VELDialog& widget, const char* wanted) {
  // The explicit std::string makes the whole chain a string concatenation, since two plain
  // character pointers can't be added.
  return "the widget '" + std::string(velsim::TextOf(widget.GetName())) + "' is a " +
         widget.GetMetaObject()->GetClassName() + ", not a " + wanted;
}

// Must never return: FindAs dereferences its null cast result right after this call.
void ThrowWrongClass(const VELDialog& widget, const char* wanted) {
  throw std::runtime_error(WrongClassText(widget, wanted));
}

}  // namespace velsim
