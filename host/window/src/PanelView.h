// The panel as Qt widgets: made from the toolkit's widget tree and grid, kept in step with
// it after every event, and the person's input handed on as the user's actions.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "PanelList.h"
#include "VELDialog.h"
#include "render/Layout.h"
#include "velsim/sim/Widgets.h"

class QGridLayout;
class QLabel;
class QVBoxLayout;

namespace velbatch {

// What the person did to a toolkit widget, which is named by its name.
struct PanelInput {
  std::function<void(const std::string& button)> press;
  std::function<void(const std::string& combo, int line)> chooseLine;
  std::function<void(const std::string& list, const std::vector<int>& rows)> selectRows;
  std::function<void(const std::string& list)> deleteKey;
  std::function<void(const std::string& list, const QStringList& paths)> dropped;
};

class PanelView {
public:
  // The panel's widgets go into `host`; a dialog window of the panel becomes a window of
  // its own over `host`'s window. `takesInput` says which combos and lists the person may
  // work (by name); presses reach every button.
  PanelView(QWidget& host, PanelInput input, std::function<bool(const std::string&)> takesInput);
  ~PanelView();
  PanelView(const PanelView&) = delete;
  PanelView& operator=(const PanelView&) = delete;

  // Brings the Qt widgets in step with the tree under the panel: made afresh when the
  // tree's shape changed (widgets made, destroyed or moved), else updated in place
  // (titles, sensitivity, visibility, lines, text, rows and selections). A window of the
  // panel is shown only once `host`'s window is, in front of it.
  void Sync(const VELDialog& panel);

  // One toolkit widget as the view walks the tree: its description, its parent's place in
  // the walk (-1 for the panel), and how it sits in its parent.
  enum class Role { Panel, InGrid, Stacked, Window };
  struct Entry {
    const VELDialog* dialog;
    const velsim::WidgetView* view;
    int parent;
    Role role;
  };

private:
  struct Binding {
    QPointer<QWidget> widget;
    const VELDialog* dialog = nullptr;
    Shape shape;
    unsigned long visibility;
    QGridLayout* grid = nullptr;   // a container's cells
    QVBoxLayout* stack = nullptr;  // what it holds without a cell
    QLabel* lines = nullptr;       // the lines it shows beneath (settings names)
  };

  void Build(const std::vector<Entry>& entries);
  QWidget* Make(const Entry& entry, Binding& binding);
  QWidget* MakeContainer(const Entry& entry, Binding& binding);
  QWidget* MakeWindow(const Entry& entry);
  void Place(const Entry& entry, QWidget* widget);
  // Tab goes through the widgets as the grids place them: row by row, left to right.
  void OrderTabs(const std::vector<Entry>& entries);
  void Discard();
  void Apply(const velsim::WidgetView& view, Binding& binding);
  void ApplyVisibility(const velsim::WidgetView& view, Binding& binding);

  QWidget& _host;
  PanelInput _input;
  std::function<bool(const std::string&)> _takesInput;
  std::string _shape;              // the tree's shape when the widgets were made
  std::vector<Binding> _bindings;  // in the order of the walk
  // The windows the person closed, with the toolkit's visibility then: closed until the
  // panel shows them again.
  std::map<const VELDialog*, unsigned long> _closed;
  std::map<std::string, ColumnWidths> _columnWidths;  // by list
};

}  // namespace velbatch
