// The panel as Qt widgets: made from the toolkit's widget tree and grid, kept in step with
// it after every event, and the person's input handed on as the user's actions.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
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
  // Paths as they are on disk.
  std::function<void(const std::string& list, const std::vector<std::string>& paths)> dropped;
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

  // Brings the Qt widgets in step with the tree under the panel. The panel's widgets and
  // each window of it are made afresh on their own, when their part of the tree changed
  // its shape (widgets made, destroyed or moved), else updated in place (titles,
  // sensitivity, visibility, lines, text, rows and selections): a window the panel opens
  // leaves the panel's widgets, their focus and a list's scroll position as they are. A
  // window of the panel is shown only once `host`'s window is, in front of it, away from
  // the panel's other windows. A list's rows are read from it as they are shown, so the
  // time does not grow with them while their number stays the same.
  void Sync(const VELDialog& panel);
  // Lets go of the toolkit's widgets before the panel is destroyed: the Qt widgets stay
  // as they are, a list's rows without their texts, until the next Sync.
  void Detach();
  // The first of the panel's widgets that Tab reaches, or null.
  QWidget* FirstInTabOrder() const;

  // One toolkit widget as the view walks the tree: its description, its parent's place in
  // the walk (-1 for none), and how it sits in its parent.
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
    Shape shape;
    unsigned long visibility = 0;  // as last applied; 0: not yet
    // A window the person closed: the toolkit's visibility then. It stays closed until the
    // panel shows it again.
    std::optional<unsigned long> closedAt;
    QGridLayout* grid = nullptr;   // a container's cells
    QVBoxLayout* stack = nullptr;  // what it holds without a cell
    QLabel* lines = nullptr;       // the lines it shows beneath (settings names)
    QPointer<QWidget> buddy;       // a label's: the widget it names for a screen reader
    bool named = false;            // named by a label
  };
  // The panel's widgets, or one window of the panel with its widgets: each made afresh on
  // its own.
  struct Part {
    std::string shape;  // of its tree when its widgets were made
    std::vector<Binding> bindings;
    std::vector<std::size_t> tabs;  // its widgets in the order Tab visits them
  };

  void Build(Part& part, const std::vector<Entry>& entries);
  QWidget* Make(const Entry& entry, Binding& binding);
  QWidget* MakeContainer(const Entry& entry, Binding& binding);
  QWidget* MakeWindow();
  void Place(Part& part, const Entry& entry, QWidget* widget);
  // Tab goes through the widgets as the grids place them: row by row, left to right.
  void OrderTabs(Part& part, const std::vector<Entry>& entries);
  // Each label that sits just above or left of a widget names it.
  void PairLabels(Part& part, const std::vector<Entry>& entries);
  void Discard(Part& part);
  void Apply(const Entry& entry, Binding& binding);
  void ApplyVisibility(const velsim::WidgetView& view, Binding& binding);
  // Shows a window of the panel sized to its contents, where none of the others is.
  void ShowWindow(QWidget& window);

  QWidget& _host;
  PanelInput _input;
  std::function<bool(const std::string&)> _takesInput;
  std::vector<Part> _parts;                           // the panel's first, then its windows in the order of the walk
  std::map<std::string, ColumnWidths> _columnWidths;  // by list
};

}  // namespace velbatch
