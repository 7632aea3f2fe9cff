// The panel driven as a state machine against its model.
// SPDX-License-Identifier: Apache-2.0
#include "PanelDriver.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <variant>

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
constexpr std::size_t kWidgetCallbacks = 5;

std::string Text(const VELUnicodeString& text) { return text.ConvertToChar(); }

int Characters(const std::string& text) {
  return static_cast<int>(utf8::unchecked::distance(text.begin(), text.end()));
}

void Delivered(Input input) { Require(input == Input::Delivered, "the input reaches a widget that takes it"); }

}  // namespace

namespace {

// One session for the process, restarted after each input: the resources are read once.
velsim::Session& ProcessSession() {
  static velsim::Session session({QUONDIX_RESOURCE_DIR, "en"});
  return session;
}

}  // namespace

PanelDriver::PanelDriver() : _session(ProcessSession()) {
  // Nothing here reads the journal: recording it would only cost.
  velsim::TheJournal().SetEnabled(false);
  MakePanel();
}

PanelDriver::~PanelDriver() {
  DestroyPanel();
  // Everything the input made goes with it: the next input starts from a fresh session,
  // and libFuzzer, which counts an input's allocations against its frees, sees no leak.
  _session.Restart();
}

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

void PanelDriver::DestroyPanel() {
  _panel.reset();
  // The destructor ends the boxes still open.
  if (_dirBox.record) Closed(_dirBox, true);
  if (_fileBox.record) Closed(_fileBox, false);
  Require(velsim::LiveDialogs() == 0, "no widget outlives its panel");
  Require(velsim::PendingDestructions() == 0, "nothing waits for destruction once the panel is gone");
  Require(velsim::Registrations() == 0, "no handler registration outlives its panel");
  CheckBoxes();
}

template <class Action>
bool PanelDriver::WithFault(Action action) {
  if (!_fault) {
    action();
    return false;
  }
  velsim::Allocations().Arm(_fault->first, _fault->second);
  action();
  const bool reached = velsim::Allocations().Reached();
  velsim::Allocations().Disarm();
  _fault.reset();
  return reached;
}

void PanelDriver::Open(bool directory, OpenBox& box, const std::optional<std::string>& start) {
  VELDlgPushButton& button = directory ? *_browse : *_add;
  _reached |= kBoxes;
  const std::size_t before = velsim::Boxes().size();
  const bool failed = WithFault([&] { Delivered(velsim::Press(button)); });
  if (box.record || _refusing) {
    Require(velsim::Boxes().size() == before, "no box is made while one of its kind is open, or none can be");
    return;
  }
  Require(velsim::Boxes().size() == before + 1, "a press asks the service for one box");
  ++_boxesMade;
  velsim::BoxRecord* record = velsim::Boxes().back().get();
  if (failed) {
    Require(!record->box && record->shown == 0, "a box that could not be made is neither kept nor shown");
    return;
  }
  Require(record->IsOpen() && record->IsDirectoryBox() == directory, "the press opens a box of its kind");
  Require(record->startDirectory == start, "a box starts in the directory the panel remembers");
  Require(directory || record->filters.size() == 1, "the file box offers one filter");
  box = {record, before};
}

void PanelDriver::PressBrowse() { Open(true, _dirBox, _model.target); }
void PanelDriver::PressAdd() { Open(false, _fileBox, _model.lastInputDir); }

void PanelDriver::PressRemove() {
  Input input = Input::Invalid;
  _reached |= kRows;
  WithFault([&] { input = velsim::Press(*_remove); });
  if (!_model.removeEnabled) {
    Require(input == Input::Disabled, "a disabled Remove button takes no press");
    return;
  }
  Delivered(input);
  for (auto row = _model.selected.rbegin(); row != _model.selected.rend(); ++row)
    _model.rows.erase(_model.rows.begin() + *row);
  _model.selected.clear();
  _model.removeEnabled = false;
}

void PanelDriver::PressOptions() {
  _reached |= kDialogs;
  if (!WithFault([&] { Delivered(velsim::Press(*_options)); })) ++_model.optionsDialogs;
}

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
    WithFault([] { Require(velsim::User::Confirm() == Input::Invalid, "OK needs an open box"); });
    return;
  }
  if (open == &_dirBox) ConfirmDirectory();
  else ConfirmFiles();
}

void PanelDriver::ConfirmDirectory() {
  const std::string chosen = AsUnicode(_dirBox.record->directory);
  // A directory the user did not choose here is answered as usable: the disk is never asked.
  const int answer = velsim::FixedDirectoryTest(chosen).value_or(0);
  velsim::FixDirectoryTest(chosen, answer);
  const bool failed = WithFault([] { Delivered(velsim::User::Confirm()); });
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
  const velsim::BoxRecord& record = *_fileBox.record;
  const bool failed = WithFault([] { Delivered(velsim::User::Confirm()); });
  if (!_model.target) {
    ExpectMessage(!failed, test::kNoTargetMessage);
    Closed(_fileBox, false);
    return;
  }
  std::string refused;
  for (const std::string& selected : record.selection) {
    const std::string path = AsUnicode(selected);
    if (const auto parts = SplitForRow(path))
      _model.rows.push_back({parts->second, parts->first, *_model.target, LabelAt(_model.format)});
    else refused += (refused.empty() ? "" : "\n") + path;
  }
  _model.lastInputDir = TextOrNone(AsUnicode(record.directory));
  ExpectMessage(!refused.empty() && !failed, test::kPathsRefusedMessage);
  if (!refused.empty() && !failed) {
    const std::string& text = velsim::Messages().back().text;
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
  _closed.push_back(&record);
  box = {};
}

void PanelDriver::SelectRows(const std::vector<int>& rows) {
  Input input = Input::Delivered;
  _reached |= kRows;
  WithFault([&] { input = velsim::SelectRows(*_list, rows); });
  const int count = static_cast<int>(_model.rows.size());
  if (std::any_of(rows.begin(), rows.end(), [count](int row) { return row < 0 || row >= count; })) {
    Require(input == Input::Invalid, "a selection names only rows that exist");
    return;
  }
  Delivered(input);
  _model.selected = rows;
  std::sort(_model.selected.begin(), _model.selected.end());
  _model.selected.erase(std::unique(_model.selected.begin(), _model.selected.end()), _model.selected.end());
  _model.removeEnabled = !_model.selected.empty();
}

void PanelDriver::ChooseFormat(int position) {
  Input input = Input::Delivered;
  WithFault([&] { input = velsim::ChooseLine(*_combo, position); });
  if (position < -1 || position >= static_cast<int>(velsim::Describe(*_combo).combo->lines.size())) {
    Require(input == Input::Invalid, "only a line of the combo can be chosen");
    return;
  }
  Delivered(input);
  _model.format = position;
}

namespace {

constexpr std::int64_t kDocument = 1;

// Whether the value is the text these pieces make, end to end; compared where it stands,
// since an export of many rows is checked after every Export step.
bool IsText(const velsim::JournalValue& value, std::initializer_list<std::string_view> pieces) {
  const auto* text = std::get_if<std::string>(&value);
  if (!text) return false;
  std::string_view rest = *text;
  for (const std::string_view piece : pieces) {
    if (!rest.starts_with(piece)) return false;
    rest.remove_prefix(piece.size());
  }
  return rest.empty();
}

bool IsNumber(const velsim::JournalValue& value, std::int64_t number) {
  const auto* held = std::get_if<std::int64_t>(&value);
  return held && *held == number;
}

bool IsCall(const velsim::BatchCall& call, std::string_view operation, std::size_t arguments) {
  return call.operation == operation && call.args.size() == arguments;
}

bool IsInput(const velsim::BatchCall& call, const Row& row) {
  const auto& args = call.args;
  return IsCall(call, "InsertFile", 4) && IsText(args[0], {"FileToProcess"}) &&
         IsText(args[1], {RealFormOf(row.inputDir), "\\", row.name}) && IsText(args[2], {}) &&
         IsNumber(args[3], kDocument);
}

bool IsOutput(const velsim::BatchCall& folder, const velsim::BatchCall& extension, const Row& row, std::size_t n) {
  const auto& args = folder.args;
  const std::string real = RealFormOf(row.outputDir);
  return IsCall(folder, "InsertFolder", 5) && IsText(args[0], {"OutputFolder"}) && IsText(args[1], {real}) &&
         IsText(args[2], {real}) && IsNumber(args[3], kDocument) && IsText(args[4], {"*"}) &&
         IsCall(extension, "InsertSimpleArg", 2) && IsText(extension.args[0], {"OutputExtension", std::to_string(n)}) &&
         IsText(extension.args[1], {ExtensionOf(row.label)});
}

// Whether the calls, as many as the export makes for these rows, are those it makes, in order.
bool WritesRows(const velsim::BatchCalls& calls, const std::vector<Row>& rows) {
  const std::size_t n = rows.size();
  if (!IsCall(calls[0], "BeginInput", 0) || !IsCall(calls[n + 1], "EndInput", 0) ||
      !IsCall(calls[n + 2], "BeginOutput", 0) || !IsCall(calls.back(), "EndOutput", 0))
    return false;
  for (std::size_t i = 0; i < n; ++i)
    if (!IsInput(calls[1 + i], rows[i]) || !IsOutput(calls[n + 3 + 2 * i], calls[n + 4 + 2 * i], rows[i], i + 1))
      return false;
  return true;
}

}  // namespace

void PanelDriver::Export(std::optional<std::size_t> failing, std::int32_t code) {
  if (failing) velsim::FailBatchCall(kBatchCalls[*failing], code);
  VELBatchParameters parameters;
  int status = 0;
  HRESULT result = S_OK;
  // The parameters keep their calls only while the journal records: it records for the
  // export alone, and what it took down goes with it.
  velsim::TheJournal().SetEnabled(true);
  WithFault([&] { result = _panel->FillParametersFile(parameters, status, nullptr); });
  velsim::TheJournal().SetEnabled(false);
  velsim::TheJournal().Clear();
  velsim::ClearBatchCallFailures();
  const auto& calls = velsim::BatchCallsOf(parameters);
  if (_model.rows.empty()) {
    Require(result == E_FAIL && calls.empty(), "an export without rows is E_FAIL and writes nothing");
    return;
  }
  Require(calls.size() == 3 * _model.rows.size() + 4, "the export makes one set of calls per row");
  Require(WritesRows(calls, _model.rows), "the export writes every row as it stands in the list");
  HRESULT firstFailure = S_OK;
  for (const velsim::BatchCall& call : calls)
    if (call.result < 0 && firstFailure >= 0) firstFailure = call.result;
  Require(result == (firstFailure < 0 ? firstFailure : calls.back().result),
          "the export returns the first failure the host reported, else the end of the output");
}

void PanelDriver::Recreate() {
  DestroyPanel();
  _fault.reset();
  MakePanel();
  _reached = kEverything;
}

void PanelDriver::FailAllocation(std::uint64_t k, bool fromThenOn) {
  _fault.emplace(k, fromThenOn ? velsim::AllocationFaults::Mode::FromThenOn : velsim::AllocationFaults::Mode::Once);
}

void PanelDriver::RefuseBoxes(std::optional<std::int32_t> result) {
  velsim::RefuseBoxes(result);
  _refusing = result.has_value();
}

void PanelDriver::CheckRows() const {
  Require(_list->GetLineCount() == static_cast<int>(_model.rows.size()), "the list holds the rows added");
  for (int n = 0; n < _list->GetLineCount(); ++n) {
    const Row& row = _model.rows[static_cast<std::size_t>(n)];
    VELUnicodeString cells[4];
    for (int column = 0; column < 4; ++column) _list->GetColumnItem(column, cells[column], n);
    Require(Text(cells[0]) == row.name && Text(cells[1]) == row.inputDir && Text(cells[2]) == row.outputDir &&
                Text(cells[3]) == row.label,
            "each row holds its file, its directories and its format as added");
  }
  Require(velsim::SelectedRows(*_list) == _model.selected, "the selection is the user's");
}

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
  Require(velsim::LiveDialogs() == kPanelDialogs + _model.optionsDialogs + open,
          "the panel makes nothing beyond its widgets, its dialogs and its open boxes");
  Require(velsim::Registrations() == kWidgetCallbacks + 2 * open,
          "only the widgets and the open boxes have handlers registered");
}

}  // namespace quondix::fuzz
