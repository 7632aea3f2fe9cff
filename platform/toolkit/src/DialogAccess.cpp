// The control surface's view of dialog objects, and the user's low-level input.
// SPDX-License-Identifier: Apache-2.0
#include "velsim/standin/DialogAccess.h"

#include <algorithm>

#include "velsim/standin/EventLoop.h"

namespace velsim::standin {

namespace {

// Why input cannot reach the widget now, if it cannot.
std::optional<Input> Refusal(const VELDialog& widget) {
  // The modal check comes first, so a disabled widget behind a message window reports Blocked, not
  // Disabled.
  if (EventLoop::Get().ModalShown()) return Input::Blocked;
  if (DialogAccess::Sensitivity(widget) == kDisabled) return Input::Disabled;
  return std::nullopt;
}

}  // namespace

std::optional<GridPlacement> DialogAccess::Grid(const VELDialog& dialog) {
  // A dialog whose SetGridConstraints was never called has no cell, and that is reported as empty,
  // not as a cell of zeros.
  if (!dialog._grid) return std::nullopt;
  const VELDialog::GridCell& cell = *dialog._grid;
  return GridPlacement{cell.row, cell.column, cell.columns, cell.rows, cell.justification};
}

std::vector<ListColumn> DialogAccess::Columns(const VELDlgMultiList& list) {
  std::vector<ListColumn> columns;
  for (const VELDlgMultiList::Column& column : list._columns)
    columns.push_back({column.title.ConvertToChar(), column.width});
  return columns;
}

Input DialogAccess::Press(VELDlgPushButton& button) {
  if (const auto refused = Refusal(button)) return *refused;
  // Handlers run inside this call, and the outermost Send also deletes queued commands before it
  // returns. The button may be gone by then, so it is not touched again.
  EventLoop::Get().Send(&button, button.GetPushBActivateNotification());
  return Input::Delivered;
}

Input DialogAccess::ChooseLine(VELDlgCombo& combo, int position) {
  if (const auto refused = Refusal(combo)) return *refused;
  // Position -1 clears the selection without a notification. With three lines, 0 to 2 are
  // accepted, while 3 and -2 are Invalid and leave the selection as it was.
  if (position == -1) {
    combo._selected = -1;
    return Input::Delivered;
  }
  if (position < 0 || position >= static_cast<int>(combo._lines.size())) return Input::Invalid;
  // Stored before the send so that a handler calling GetSelect sees the new line.
  combo._selected = position;
  EventLoop::Get().Send(&combo, &combo._select);
  return Input::Delivered;
}

Input DialogAccess::SelectRows(VELDlgMultiList& list, const std::vector<int>& rows) {
  if (const auto refused = Refusal(list)) return *refused;
  const int lines = list.GetLineCount();
  if (std::any_of(rows.begin(), rows.end(), [&](int row) { return row < 0 || row >= lines; })) return Input::Invalid;
  std::vector<int> selected = rows;
  // Sorting comes first because unique removes only adjacent repeats: {3, 1, 3} becomes {1, 3}. An
  // empty list of rows clears the selection and still notifies.
  std::sort(selected.begin(), selected.end());
  selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
  list._selected = std::move(selected);
  EventLoop::Get().Send(&list, list.GetListSelectNotification());
  return Input::Delivered;
}

Input DialogAccess::Type(VELDlgEditor& editor, const VELUnicodeString& text) {
  if (const auto refused = Refusal(editor)) return *refused;
  editor.SetText(text, 0);
  return Input::Delivered;
}

Input DialogAccess::Send(VELCommand& sender, VELNotification* notification) {
  // A plain command has no sensitivity, so only the modal window can refuse this input.
  if (EventLoop::Get().ModalShown()) return Input::Blocked;
  EventLoop::Get().Send(&sender, notification);
  return Input::Delivered;
}

}  // namespace velsim::standin
