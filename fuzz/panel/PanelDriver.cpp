// The panel driven as a state machine against its model.
// SPDX-License-Identifier: Apache-2.0
#include "PanelDriver.h"

#include <algorithm>
#include <string_view>

#include <utf8.h>

#include "PanelWidgets.h"
#include "Require.h"
#include "VELDataExchangeBox.h"
#include "VELDlgCombo.h"
#include "VELDlgEditor.h"
#include "VELDlgMultiList.h"
#include "VELDlgPushButton.h"
#include "velsim/sim/User.h"
#include "velsim/sim/Widgets.h"

namespace quondix::fuzz {

namespace {

using velsim::Input;

// The panel, the tools-options frame, its inner frame and the ten widgets.
constexpr std::size_t kPanelDialogs = 13;
// The registrations of a panel with no box open; CheckParts adds two for each open box.
constexpr std::size_t kWidgetCallbacks = 5;

std::string Text(const VELUnicodeString& text) { return text.ConvertToChar(); }

// Counts code points, not bytes: "Ü" takes two bytes in UTF-8 and counts as one. The unchecked
// variant does no validation, so the text must already be valid UTF-8.
int Characters(const std::string& text) {
  return static_cast<int>(utf8::unchecked::distance(text.begin(), text.end()));
}

void Delivered(Input input) { Require(input == Input::Delivered, "the input reaches a widget that takes it"); }

}  // namespace

PanelDriver::PanelDriver() { MakePanel(); }

PanelDriver::~PanelDriver() { DestroyPanel(); }

// The widget pointers lead into the panel just made, so they are looked up again for each one. The
// model starts afresh too, but _boxesMade, _messages and _closed carry on, because the session and
// its records outlast a panel that is recreated.
void PanelDriver::MakePanel() {
  _panel.reset(GetBatchFrame(nullptr, VELString(test::kPanelName)));
  Require(_panel != nullptr, "the factory makes a panel");
  _list = &velsim::FindAs<VELDlgMultiList>(*_panel, test::kFileList);
  _editor = &velsim::FindAs<VELDlgEditor>(*_panel, test::kTargetEditor);
  _combo = &velsim::FindAs<VELDlgCombo>(*_panel, test::kFormatCombo);
  _remove = &velsim::FindAs<VELDlgPushButton>(*_panel, test::kRemoveButton);
  _browse = &velsim::FindAs<VELDlgPushButton>(*_panel, test::kBrowseButton);
  _add = &velsim::FindAs<VELDlgPushButton>(*_panel, test::kAddButton);
  _options = &velsim::FindAs<VELDlgPushButton>(*_panel, test::kOptionsButton);
  _model = PanelModel();
}

// The panel must go first, since its destructor is what closes the open boxes. Only then can
// Closed check their records, and only then must the counts of dialogs and registrations be zero.
void PanelDriver::DestroyPanel() {
  _panel.reset();
  // The destructor ends the boxes still open.
  if (_dirBox.record) Closed(_dirBox, true);
  if (_fileBox.record) Closed(_fileBox, false);
  Require(velsim::LiveDialogs() == 0, "no widget outlives its panel");
  Require(velsim::PendingDestructions() == 0, "nothing waits for destruction once the panel is gone");
  Require(velsim::Registrations() == 0, "no handler registration outlives its panel");
  // Both boxes have been moved to _closed by now, so every record must pass as closed or as never
  // finished.
  CheckBoxes();
}

template <class Action>
bool PanelDriver::WithFault(Action action) {
  if (!_fault) {
    action();
    return false;
  }
  // The fault is armed for the action alone and disarmed before the caller goes on, so the model's
  // own work afterwards runs without it.
  velsim::Allocations().Arm(_fault->first, _fault->second);
  action();
  // An armed fault need not strike: if the third allocation is to fail and the action makes two,
  // this is false and the action counts as successful.
  const bool reached = velsim::Allocations().Reached();
  velsim::Allocations().Disarm();
  // One action uses the fault up, whether or not it was reached.
  _fault.reset();
  return reached;
}

// Both buttons share this path. The count of the session's boxes before the press tells whether
// the press made a new one, and the new one is the last in the list.
void PanelDriver::Open(bool directory, OpenBox& box, const std::optional<std::string>& start) {
  VELDlgPushButton& button = directory ? *_browse : *_add;
  _reached |= kBoxes;
  const std::size_t before = velsim::Boxes().size();
  const bool failed = WithFault([&] { Delivered(velsim::Press(button)); });
  // The press itself is still delivered in these cases; it just must not lead to a new box. The
  // tracked box stays as it was.
  if (box.record || _refusing) {
    Require(velsim::Boxes().size() == before, "no box is made while one of its kind is open, or none can be");
    return;
  }
  Require(velsim::Boxes().size() == before + 1, "a press asks the service for one box");
  // Counted before the failure is looked at, because a box that could not be finished still leaves
  // a record, and CheckBoxes compares this number with all records.
  ++_boxesMade;
  velsim::BoxRecord* record = velsim::Boxes().back().get();
  if (failed) {
    Require(!record->box && record->shown == 0, "a box that could not be made is neither kept nor shown");
    return;
  }
  Require(record->IsOpen() && record->IsDirectoryBox() == directory, "the press opens a box of its kind");
  Require(record->startDirectory == start, "a box starts in the directory the panel remembers");
  Require(directory || record->filters.size() == 1, "the file box offers one filter");
  // The count before the press is also the new record's index: with three boxes made earlier, its
  // order is 3. Latest compares these numbers.
  box = {record, before};
}

void PanelDriver::PressBrowse() { Open(true, _dirBox, _model.target); }
void PanelDriver::PressAdd() { Open(false, _fileBox, _model.lastInputDir); }

void PanelDriver::PressRemove() {
  Input input = Input::Invalid;
  _reached |= kRows;
  WithFault([&] { input = velsim::Press(*_remove); });
  // The model's flag from before the press decides what is expected; a refused press leaves rows
  // and selection alone.
  if (!_model.removeEnabled) {
    Require(input == Input::Disabled, "a disabled Remove button takes no press");
    return;
  }
  Delivered(input);
  // The selection is sorted and free of duplicates, so erasing from the back keeps the remaining
  // indices valid. With rows 1 and 3 selected, 3 goes first; erasing 1 first would move the old
  // row 3 to index 2.
  std::for_each(_model.selected.rbegin(), _model.selected.rend(),
                [this](int row) { _model.rows.erase(_model.rows.begin() + row); });
  _model.selected.clear();
  _model.removeEnabled = false;
}

void PanelDriver::PressOptions() {
  _reached |= kDialogs;
  // A dialog whose allocation failed is not counted, so the check of live dialogs expects none
  // left over from it.
  if (!WithFault([&] { Delivered(velsim::Press(*_options)); })) ++_model.optionsDialogs;
}

// One box of each kind can be open at once, and the higher order is the later one. Null means that
// none is open.
const PanelDriver::OpenBox* PanelDriver::Latest() const {
  const OpenBox* latest = nullptr;
  for (const OpenBox* box : {&_dirBox, &_fileBox})
    if (box->record && (!latest || box->order > latest->order)) latest = box;
  return latest;
}

void PanelDriver::ChooseDirectory(const std::string& directory, int answer) {
  const OpenBox* open = Latest();
  const bool chosen = velsim::User::ChooseDirectory(directory);
  Require(chosen == (open && open == &_dirBox), "a directory is chosen exactly in an open directory box");
  // The answer is fixed under the converted text, the same form in which ConfirmDirectory looks it
  // up. No pending allocation fault is used up by choosing; it waits for the next action that runs
  // through WithFault.
  if (chosen) velsim::FixDirectoryTest(AsUnicode(directory), answer);
}

void PanelDriver::ChooseFiles(const std::vector<std::string>& paths) {
  const OpenBox* open = Latest();
  const bool chosen = velsim::User::ChooseFiles(paths);
  Require(chosen == (open && open == &_fileBox), "files are chosen exactly in an open file box");
}

void PanelDriver::Confirm() {
  const OpenBox* open = Latest();
  _reached |= kBoxes | kRows;
  if (!open) {
    // Confirming with nothing open still goes through WithFault, so a pending fault is spent here
    // and does not reach a later action.
    WithFault([] { Require(velsim::User::Confirm() == Input::Invalid, "OK needs an open box"); });
    return;
  }
  if (open == &_dirBox) ConfirmDirectory();
  else ConfirmFiles();
}

void PanelDriver::ConfirmDirectory() {
  // Taken before the confirmation, since the answer for this directory has to be fixed before the
  // panel tests it.
  const std::string chosen = AsUnicode(_dirBox.record->directory);
  // A directory the user did not choose here is answered as usable: the disk is never asked.
  const int answer = velsim::FixedDirectoryTest(chosen).value_or(0);
  velsim::FixDirectoryTest(chosen, answer);
  const bool failed = WithFault([] { Delivered(velsim::User::Confirm()); });
  // Zero means the directory is usable. An allocation failure does not excuse the panel from
  // taking the directory over; it only removes the message expected below. A refused directory
  // leaves both the editor and the target as they were.
  if (answer == 0) {
    _model.editor = chosen;
    _model.target = TextOrNone(chosen);
  } else {
    const velsim::EditorView shown = *velsim::Describe(*_editor).editor;
    Require(shown.selectionFrom == 0 && shown.selectionTo == Characters(_model.editor),
            "a refused directory selects the editor's whole text");
  }
  ExpectMessage(answer != 0 && !failed, test::kTargetRefusedMessage);
  Closed(_dirBox, true);
}

void PanelDriver::ConfirmFiles() {
  // This refers to the record, not to the box, so it can still be read after the confirmation has
  // closed the box.
  const velsim::BoxRecord& record = *_fileBox.record;
  const bool failed = WithFault([] { Delivered(velsim::User::Confirm()); });
  // Without a target no row is added and the remembered input directory stays unchanged, whatever
  // was selected.
  if (!_model.target) {
    ExpectMessage(!failed, test::kNoTargetMessage);
    Closed(_fileBox, false);
    return;
  }
  std::string refused;
  for (const std::string& selected : record.selection) {
    const std::string path = AsUnicode(selected);
    // The pair holds the directory first and the name second, while a row wants the name first. A
    // path that cannot be split is collected for the message and does not stop the others from
    // becoming rows.
    if (const auto parts = SplitForRow(path))
      _model.rows.push_back({parts->second, parts->first, *_model.target, LabelAt(_model.format)});
    else refused += (refused.empty() ? "" : "\n") + path;
  }
  // Remembered even when some or all paths were refused.
  _model.lastInputDir = TextOrNone(AsUnicode(record.directory));
  ExpectMessage(!refused.empty() && !failed, test::kPathsRefusedMessage);
  if (!refused.empty() && !failed) {
    const std::string& text = velsim::Messages().back().text;
    // Only the end of the text is compared: the refused paths in the order selected, one to a
    // line, with at least some wording before them.
    Require(text.size() > refused.size() && text.compare(text.size() - refused.size(), refused.size(), refused) == 0,
            "the message lists every refused path");
  }
  Closed(_fileBox, false);
}

void PanelDriver::Cancel() {
  const OpenBox* open = Latest();
  _reached |= kBoxes;
  Input input = Input::Delivered;
  WithFault([&] { input = velsim::User::Cancel(); });
  if (!open) {
    Require(input == Input::Invalid, "Cancel needs an open box");
    return;
  }
  Delivered(input);
  if (open == &_dirBox) Closed(_dirBox, true);
  else Closed(_fileBox, false);
}

// The count runs over the whole session, so exactly one new message may have come since the last
// one accepted here. It is raised only after the window matches, and CheckParts later compares
// against it.
void PanelDriver::ExpectMessage(bool shown, const char* window) {
  const auto& messages = velsim::Messages();
  Require(messages.size() == _messages + (shown ? 1 : 0), "one message for each fault shown, none otherwise");
  if (!shown) return;
  Require(messages.back().window == window, "the message comes in its own window");
  ++_messages;
}

void PanelDriver::Closed(OpenBox& box, bool hidden) {
  const velsim::BoxRecord& record = *box.record;
  Require(!record.box && record.destroyed, "a closed box is gone");
  Require(record.dismissed == 1 && record.released == 1, "a closed box is dismissed and released exactly once");
  Require((record.hidden > 0) == hidden, "the directory box alone is hidden before it closes");
  // The record is kept so that CheckBoxes can go on testing it, which would catch a second
  // dismissal or release long after the box closed.
  _closed.push_back(&record);
  box = {};
}

void PanelDriver::SelectRows(const std::vector<int>& rows) {
  Input input = Input::Delivered;
  _reached |= kRows;
  WithFault([&] { input = velsim::SelectRows(*_list, rows); });
  const int count = static_cast<int>(_model.rows.size());
  // One row out of range refuses the whole selection, and the model keeps the earlier one.
  if (std::any_of(rows.begin(), rows.end(), [count](int row) { return row < 0 || row >= count; })) {
    Require(input == Input::Invalid, "a selection names only rows that exist");
    return;
  }
  Delivered(input);
  _model.selected = rows;
  // Rows may come in any order and more than once: 3, 1, 3 becomes 1, 3. PressRemove relies on
  // this form when it erases. An empty selection is accepted and disables Remove.
  std::sort(_model.selected.begin(), _model.selected.end());
  _model.selected.erase(std::unique(_model.selected.begin(), _model.selected.end()), _model.selected.end());
  _model.removeEnabled = !_model.selected.empty();
}

void PanelDriver::ChooseFormat(int position) {
  Input input = Input::Delivered;
  WithFault([&] { input = velsim::ChooseLine(*_combo, position); });
  // Position -1 is accepted as well as every line: with three lines, -1 to 2 are taken and 3 is
  // refused.
  if (position < -1 || position >= static_cast<int>(velsim::Describe(*_combo).combo->lines.size())) {
    Require(input == Input::Invalid, "only a line of the combo can be chosen");
    return;
  }
  Delivered(input);
  _model.format = position;
}

void PanelDriver::Export(const std::optional<BatchFault>& fault) {
  VELBatchParameters parameters;
  int status = 0;
  HRESULT result = S_OK;
  {
    // The recording ends with this block, while the parameters live on outside it and hand over
    // their calls for the check.
    const RecordedExport recorded(fault);
    // Whether the allocation fault struck is ignored on purpose: the export has to give the same
    // calls and result either way.
    WithFault([&] { result = _panel->FillParametersFile(parameters, status, nullptr); });
  }
  CheckExport(velsim::BatchCallsOf(parameters), result, _model.rows);
}

// A fault still pending was meant for the old panel and is dropped. A refusal of boxes stays in
// force, as it belongs to the service and not to the panel.
void PanelDriver::Recreate() {
  DestroyPanel();
  _fault.reset();
  MakePanel();
  _reached = kEverything;
}

void PanelDriver::FailAllocation(std::uint64_t k, bool fromThenOn) {
  // A fault set before the earlier one was used replaces it.
  _fault.emplace(k, fromThenOn ? velsim::AllocationFaults::Mode::FromThenOn : velsim::AllocationFaults::Mode::Once);
}

void PanelDriver::RefuseBoxes(std::optional<std::int32_t> result) {
  velsim::RefuseBoxes(result);
  _refusing = result.has_value();
}

void PanelDriver::CheckRows() const {
  quondix::fuzz::CheckRows(*_list, _model.rows);
  Require(velsim::SelectedRows(*_list) == _model.selected, "the selection is the user's");
}

// Walks every box of the session, those of earlier panels included. Each record must be one of
// three kinds: open now, closed by the panel, or never finished.
void PanelDriver::CheckBoxes() const {
  const auto& boxes = velsim::Boxes();
  Require(boxes.size() == _boxesMade, "every box asked for is accounted for");
  for (const auto& box : boxes) {
    const velsim::BoxRecord* record = box.get();
    if (record == _dirBox.record || record == _fileBox.record) {
      Require(record->IsOpen() && record->released == 0, "an open box is shown and still held");
    } else if (std::find(_closed.begin(), _closed.end(), record) != _closed.end()) {
      Require(record->destroyed && record->dismissed == 1 && record->released == 1,
              "a closed box stays dismissed and released exactly once");
    } else {
      Require(record->destroyed && record->shown == 0 && record->dismissed == 0 && record->released == 0,
              "a box the service could not finish is never shown, dismissed or released");
    }
  }
}

// What actions reached adds up until this call, so several actions may pass between two checks
// without losing any.
void PanelDriver::Check() {
  CheckParts(_reached);
  _reached = 0;
}

void PanelDriver::CheckAll() const { CheckParts(kEverything); }

void PanelDriver::CheckParts(unsigned reached) const {
  Require(!velsim::ModalShown() && velsim::PendingDestructions() == 0, "every event ends with nothing pending");
  if (reached & kRows) CheckRows();
  if (reached & kBoxes) CheckBoxes();
  Require(Text(_editor->GetText()) == _model.editor, "the editor shows the last directory that passed");
  Require(_combo->GetSelect() == _model.format, "the combo shows the format chosen");
  Require(velsim::Describe(*_remove).Enabled() == _model.removeEnabled, "the Remove button follows the selection");
  Require(velsim::Messages().size() == _messages, "no message is shown unasked");
  if (reached & kDialogs)
    Require(velsim::CountNamed(*_panel, test::kOptionsDialog) == _model.optionsDialogs,
            "each press of Options makes one dialog");
  const OpenBox* latest = Latest();
  Require(velsim::User::OpenBox() == (latest ? latest->record : nullptr), "the user acts in the box opened last");
  const std::size_t open = (_dirBox.record ? 1 : 0) + (_fileBox.record ? 1 : 0);
  // With one options dialog and both boxes open, 13 + 1 + 2 makes 16 live dialogs. Any other
  // number means something leaked or went too early.
  Require(velsim::LiveDialogs() == kPanelDialogs + _model.optionsDialogs + open,
          "the panel makes nothing beyond its widgets, its dialogs and its open boxes");
  // Both boxes open give 5 + 2 * 2, or 9 registrations. Options dialogs add none.
  Require(velsim::Registrations() == kWidgetCallbacks + 2 * open,
          "only the widgets and the open boxes have handlers registered");
}

}  // namespace quondix::fuzz
