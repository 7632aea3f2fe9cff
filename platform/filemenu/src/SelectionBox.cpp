// The stand-in's selection box: its dialog, its life, and its record.
// SPDX-License-Identifier: Apache-2.0
#include "velsim/standin/SelectionBox.h"

#include <algorithm>
#include <filesystem>

#include "velsim/records/ResultCodes.h"
#include "velsim/records/StringAccess.h"
#include "velsim/records/Utf8Paths.h"
#include "velsim/standin/EventLoop.h"
#include "velsim/standin/MetaObjectDefinition.h"
#include "velsim/standin/Runtime.h"

// Runs a selection box as a reference-counted object over a real dialog window, and writes what
// happens to it into a record that the registry owns, so the record can be read after the box is
// gone. Calls on the box update the record, pass titles and visibility on to the window while it
// exists, and mostly add a journal entry. Choose puts in the user's answer, which
// GetSelectionCount, GetSelection and GetCurrentDirectory then report. Box and window may die in
// either order, so each clears the other's pointer to it.
VELIFmuDialogBox::~VELIFmuDialogBox() = default;

bool velsim::BoxRecord::IsDirectoryBox() const { return (style & kDirectoryBoxStyle) != 0; }

namespace velsim::standin {

BoxRegistry& BoxRegistry::Get() {
  static BoxRegistry registry;
  return registry;
}

BoxRecord& BoxRegistry::Add(BoxRecord record) {
  // Each record has its own allocation, so the reference returned here stays valid while the
  // vector grows.
  _boxes.push_back(std::make_unique<BoxRecord>(std::move(record)));
  return *_boxes.back();
}

BoxRecord* BoxRegistry::OpenBox() {
  // Searches from the newest record back, so with two boxes open the one added last is found.
  const auto open = std::find_if(_boxes.rbegin(), _boxes.rend(), [](const auto& box) { return box->IsOpen(); });
  return open != _boxes.rend() ? open->get() : nullptr;
}

// Frees the records, so no box may still be alive: each holds a reference to its own.
void BoxRegistry::Reset() {
  _boxes.clear();
  refusal.reset();
}

// The box's window; it tells the box when the dialog tree destroys it first.
class SelectionBox::Dialog final : public VELDlgDialog {
public:
  Dialog(VELDialog* parent, const VELString& name, std::uint64_t style, SelectionBox& box)
      : VELDlgDialog(parent, name, style), _box(&box) {}
  ~Dialog() override {
    // The box then skips its window calls instead of using a destroyed dialog.
    if (_box) _box->_dialog = nullptr;
  }
  void Orphan() { _box = nullptr; }

private:
  SelectionBox* _box;
};

SelectionBox::SelectionBox(VELDialog* parent, BoxRecord& record) : _record(record) {
  _dialog = new Dialog(parent, record.name.c_str(), record.style, *this);
  _record.box = this;
  // With an error code the lookup doesn't throw; on failure the directory starts empty.
  std::error_code error;
  _record.directory = Utf8OfPath(std::filesystem::current_path(error));
}

SelectionBox::~SelectionBox() {
  _record.box = nullptr;
  _record.destroyed = true;
  _record.visible = false;
  if (!_dialog) return;
  // The box's handlers go with it; its window goes once the current event is over,
  // since the box may be released from one of its own notifications.
  _dialog->Orphan();
  // The link back is already cut, because the window outlives this destructor and must not write
  // into the freed box.
  EventLoop::Get().DropRegistrations(_dialog);
  _dialog->RequestDelayedDestruction();
}

void SelectionBox::Record(const char* operation, std::vector<JournalValue> args, std::int64_t result) const {
  Journal& journal = Runtime::Get().journal;
  if (journal.Enabled()) journal.Record({std::string("VELIFmuDialogBox::") + operation, std::move(args), result});
}

ULONG SelectionBox::AddRef() {
  ++_record.held;
  Record("AddRef", {_record.name}, 0);
  return VELIFmuDialogBox::AddRef();
}

ULONG SelectionBox::Release() {
  // With one AddRef, held is 1: the first Release brings it to 0, the second counts as released.
  // The journal entry comes before the base call, which may end the box.
  if (_record.held > 0) --_record.held;
  else ++_record.released;
  Record("Release", {_record.name}, 0);
  return VELIFmuDialogBox::Release();
}

HRESULT SelectionBox::GetSelection(VELUnicodeString* paths, int count) {
  if (!paths || count < 0) return E_INVALIDARG;
  // Asked for 5 paths with 2 chosen, it fills 2, leaves the other three strings untouched and
  // still returns S_OK.
  const int filled = std::min(count, static_cast<int>(_chosen.size()));
  std::copy_n(_chosen.begin(), filled, paths);
  Record("GetSelection", {_record.name, std::int64_t{count}}, S_OK);
  return S_OK;
}

HRESULT SelectionBox::SetTitle(const VELUnicodeString& title) {
  if (_dialog) _dialog->SetTitle(title);
  return S_OK;
}

int SelectionBox::GetSelectionCount() {
  const int count = static_cast<int>(_record.selection.size());
  Record("GetSelectionCount", {_record.name}, count);
  return count;
}

HRESULT SelectionBox::SetFilters(VELUnicodeString* descriptions, VELString* patterns, int count) {
  // Null arrays pass only with a count of 0, which clears the filters.
  if (count < 0 || (count > 0 && (!descriptions || !patterns))) return E_INVALIDARG;
  std::vector<JournalValue> args{_record.name};
  _record.filters.clear();
  for (int i = 0; i < count; ++i) {
    _record.filters.push_back({descriptions[i].ConvertToChar(), velsim::TextOf(patterns[i])});
    args.emplace_back(_record.filters.back().description);
    args.emplace_back(_record.filters.back().pattern);
  }
  // The count goes last, after the pairs: two filters give six values, name included.
  args.emplace_back(std::int64_t{count});
  Record("SetFilters", std::move(args), S_OK);
  return S_OK;
}

HRESULT SelectionBox::SetCurrentDirectory(const VELUnicodeString& directory) {
  _record.startDirectory = directory.ConvertToChar();
  _record.directory = *_record.startDirectory;
  Record("SetCurrentDirectory", {_record.name, _record.directory}, S_OK);
  return S_OK;
}

HRESULT SelectionBox::GetCurrentDirectory(VELUnicodeString& directory) {
  directory = _record.directory.c_str();
  Record("GetCurrentDirectory", {_record.name, _record.directory}, S_OK);
  return S_OK;
}

HRESULT SelectionBox::SetVisibility(unsigned int visibility) {
  if (visibility == kShown) {
    _record.visible = true;
    ++_record.shown;
  } else if (visibility == kHidden) {
    // Any other value leaves the record as it is, yet still reaches the window and the journal.
    _record.visible = false;
    ++_record.hidden;
  }
  if (_dialog) _dialog->SetVisibility(visibility);
  Record("SetVisibility", {_record.name, std::int64_t{visibility}}, S_OK);
  return S_OK;
}

VELDialog* SelectionBox::GetDialog() { return _dialog; }
VELNotification* SelectionBox::GetOkNotification() { return &_ok; }
VELNotification* SelectionBox::GetCancelNotification() { return &_cancel; }

HRESULT SelectionBox::Dismiss() {
  // Only counts: the window and the visible flag stay as they are, but IsOpen is false from here
  // on.
  ++_record.dismissed;
  Record("Dismiss", {_record.name}, S_OK);
  return S_OK;
}

void SelectionBox::Choose(std::string directory, std::vector<std::string> files) {
  _record.directory = std::move(directory);
  _record.selection = std::move(files);
  // Rebuilt together with the record's selection, since the count is read from one and the paths
  // from the other.
  _chosen.clear();
  _chosen.reserve(_record.selection.size());
  for (const std::string& path : _record.selection) _chosen.emplace_back(path.c_str());
}

}  // namespace velsim::standin
