// The panel driven as a state machine against its model.
#include "PanelDriver.h"

#include <algorithm>

#include <utf8.h>

#include "Require.h"
#include "VELDataExchangeBox.h"
#include "VELDlgCombo.h"
#include "VELDlgEditor.h"
#include "VELDlgMultiList.h"
#include "VELDlgPushButton.h"
#include "velsim/User.h"
#include "velsim/Widgets.h"

namespace quondix::fuzz {

namespace {

using velsim::Input;

// The panel, the tools-options frame, its inner frame and the ten widgets.
constexpr std::size_t kPanelDialogs = 13;
constexpr std::size_t kWidgetCallbacks = 5;
constexpr unsigned long kEnabled = 8;
constexpr unsigned long kDisabled = 16;

std::string Text(const VELUnicodeString& text) { return text.ConvertToChar(); }

int Characters(const std::string& text) { return static_cast<int>(utf8::unchecked::distance(text.begin(), text.end())); }

void Delivered(Input input) { Require(input == Input::Delivered, "the input reaches a widget that takes it"); }

}  // namespace

PanelDriver::PanelDriver() : _session({QUONDIX_RESOURCE_DIR, "en"}) { MakePanel(); }

PanelDriver::~PanelDriver() { DestroyPanel(); }

void PanelDriver::MakePanel() {
  _panel.reset(GetBatchFrame(nullptr, VELString("DataExchange")));
  Require(_panel != nullptr, "the factory makes a panel");
  _list = &velsim::FindAs<VELDlgMultiList>(*_panel, "MtlFicTrans");
  _editor = &velsim::FindAs<VELDlgEditor>(*_panel, "EdtTargetDir");
  _combo = &velsim::FindAs<VELDlgCombo>(*_panel, "ComExtOutput");
  _remove = &velsim::FindAs<VELDlgPushButton>(*_panel, "_BtnRemoveFile");
  _model = PanelModel();
}

void PanelDriver::DestroyPanel() {
  _panel.reset();
  // The destructor ends the boxes still open.
  if (_dirBox.record) Closed(_dirBox, true);
  if (_fileBox.record) Closed(_fileBox, false);
  Require(velsim::LiveDialogs() == 0, "no widget outlives its panel");
  Require(velsim::PendingDestructions() == 0, "nothing waits for destruction once the panel is gone");
  Require(velsim::EventLoop::Get().RegistrationCount() == 0, "no handler registration outlives its panel");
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
  const char* button = directory ? "_BtnBrowseTargetDir" : "_BtnAddFile";
  const std::size_t before = velsim::Boxes().size();
  const bool failed = WithFault([&] { Delivered(velsim::User(*_panel).Press(button)); });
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
  WithFault([&] { input = velsim::User(*_panel).Press("_BtnRemoveFile"); });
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
  if (!WithFault([&] { Delivered(velsim::User(*_panel).Press("Options")); })) ++_model.optionsDialogs;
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
  if (!open) {
    WithFault([] { Require(velsim::User::Confirm() == Input::Invalid, "OK needs an open box"); });
    return;
  }
  if (open == &_dirBox)
    ConfirmDirectory();
  else
    ConfirmFiles();
}

void PanelDriver::ConfirmDirectory() {
  const std::string chosen = AsUnicode(_dirBox.record->directory);
  // A directory the user did not choose here is answered as usable: the disk is never asked.
  const int answer = velsim::Runtime::Get().directoryTestAnswers.try_emplace(chosen, 0).first->second;
  const bool failed = WithFault([] { Delivered(velsim::User::Confirm()); });
  if (answer == 0) {
    _model.editor = chosen;
    _model.target = TextOrNone(chosen);
  } else {
    const auto selection = velsim::DialogAccess::Selection(*_editor);
    Require(selection.first == 0 && selection.second == Characters(_model.editor),
            "a refused directory selects the editor's whole text");
  }
  ExpectMessage(answer != 0 && !failed, "notif1");
  Closed(_dirBox, true);
}

void PanelDriver::ConfirmFiles() {
  const velsim::BoxRecord& record = *_fileBox.record;
  const bool failed = WithFault([] { Delivered(velsim::User::Confirm()); });
  if (!_model.target) {
    ExpectMessage(!failed, "notif2");
    Closed(_fileBox, false);
    return;
  }
  std::string refused;
  for (const std::string& selected : record.selection) {
    const std::string path = AsUnicode(selected);
    if (const auto parts = SplitForRow(path))
      _model.rows.push_back({parts->second, parts->first, *_model.target, LabelAt(_model.format)});
    else
      refused += (refused.empty() ? "" : "\n") + path;
  }
  _model.lastInputDir = TextOrNone(AsUnicode(record.directory));
  ExpectMessage(!refused.empty() && !failed, "notif3");
  if (!refused.empty() && !failed) {
    const std::string& text = velsim::Messages().back().text;
    Require(text.size() > refused.size() && text.compare(text.size() - refused.size(), refused.size(), refused) == 0,
            "the message lists every refused path");
  }
  Closed(_fileBox, false);
}

void PanelDriver::Cancel() {
  const OpenBox* open = Latest();
  Input input = Input::Delivered;
  WithFault([&] { input = velsim::User::Cancel(); });
  if (!open) {
    Require(input == Input::Invalid, "Cancel needs an open box");
    return;
  }
  Delivered(input);
  if (open == &_dirBox)
    Closed(_dirBox, true);
  else
    Closed(_fileBox, false);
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
  WithFault([&] { input = velsim::User(*_panel).SelectRows(rows); });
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
  WithFault([&] { input = velsim::User(*_panel).ChooseFormat(position); });
  if (position < -1 || position >= static_cast<int>(velsim::DialogAccess::Lines(*_combo).size())) {
    Require(input == Input::Invalid, "only a line of the combo can be chosen");
    return;
  }
  Delivered(input);
  _model.format = position;
}

namespace {

using Call = std::pair<std::string, std::vector<velsim::JournalValue>>;

// The calls the export makes for these rows, in order.
std::vector<Call> ExpectedCalls(const std::vector<Row>& rows) {
  constexpr std::int64_t kDocument = 1;
  std::vector<Call> calls{{"BeginInput", {}}};
  for (const Row& row : rows)
    calls.push_back({"InsertFile", {"FileToProcess", RealFormOf(row.inputDir) + "\\" + row.name, "", kDocument}});
  calls.push_back({"EndInput", {}});
  calls.push_back({"BeginOutput", {}});
  for (std::size_t n = 1; n <= rows.size(); ++n) {
    const Row& row = rows[n - 1];
    const std::string folder = RealFormOf(row.outputDir);
    calls.push_back({"InsertFolder", {"OutputFolder", folder, folder, kDocument, "*"}});
    calls.push_back({"InsertSimpleArg", {"OutputExtension" + std::to_string(n), ExtensionOf(row.label)}});
  }
  calls.push_back({"EndOutput", {}});
  return calls;
}

}  // namespace

void PanelDriver::Export(std::optional<std::size_t> failing, std::int32_t code) {
  if (failing) velsim::FailBatchCall(kBatchCalls[*failing], code);
  VELBatchParameters parameters;
  int status = 0;
  HRESULT result = S_OK;
  WithFault([&] { result = _panel->FillParametersFile(parameters, status, nullptr); });
  velsim::Runtime::Get().failingCalls.clear();
  const auto& calls = velsim::BatchParametersAccess::Calls(parameters);
  if (_model.rows.empty()) {
    Require(result == E_FAIL && calls.empty(), "an export without rows is E_FAIL and writes nothing");
    return;
  }
  const std::vector<Call> expected = ExpectedCalls(_model.rows);
  Require(calls.size() == expected.size(), "the export makes one set of calls per row");
  HRESULT firstFailure = S_OK;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    Require(calls[i].operation == expected[i].first && calls[i].args == expected[i].second,
            "the export writes every row as it stands in the list");
    if (calls[i].result < 0 && firstFailure >= 0) firstFailure = calls[i].result;
  }
  Require(result == (firstFailure < 0 ? firstFailure : calls.back().result),
          "the export returns the first failure the host reported, else the end of the output");
}

void PanelDriver::Recreate() {
  DestroyPanel();
  _fault.reset();
  MakePanel();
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
  Require(velsim::DialogAccess::SelectedRows(*_list) == _model.selected, "the selection is the user's");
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

void PanelDriver::Check() const {
  Require(!velsim::ModalShown() && velsim::PendingDestructions() == 0, "every event ends with nothing pending");
  CheckRows();
  CheckBoxes();
  Require(Text(_editor->GetText()) == _model.editor, "the editor shows the last directory that passed");
  Require(_combo->GetSelect() == _model.format, "the combo shows the format chosen");
  Require(velsim::DialogAccess::Sensitivity(*_remove) == (_model.removeEnabled ? kEnabled : kDisabled),
          "the Remove button follows the selection");
  Require(velsim::Messages().size() == _messages, "no message is shown unasked");
  Require(velsim::CountNamed(*_panel, "PanelOptions") == _model.optionsDialogs,
          "each press of Options makes one dialog");
  const OpenBox* latest = Latest();
  Require(velsim::User::OpenBox() == (latest ? latest->record : nullptr), "the user acts in the box opened last");
  const std::size_t open = (_dirBox.record ? 1 : 0) + (_fileBox.record ? 1 : 0);
  Require(velsim::LiveDialogs() == kPanelDialogs + _model.optionsDialogs + open,
          "the panel makes nothing beyond its widgets, its dialogs and its open boxes");
  Require(velsim::EventLoop::Get().RegistrationCount() == kWidgetCallbacks + 2 * open,
          "only the widgets and the open boxes have handlers registered");
}

}  // namespace quondix::fuzz
