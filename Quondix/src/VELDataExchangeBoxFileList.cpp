// The file list: the Add button and its file box, the rows, removal, and the Remove
// button following the selection.
// SPDX-License-Identifier: Apache-2.0
#include <cstddef>
#include <memory>
#include <new>

#include "VELDataExchangeBoxParts.h"
#include "VELDlgCombo.h"
#include "VELDlgMultiList.h"
#include "VELDlgPushButton.h"
#include "VELIFmuDialogBox.h"
#include "VELOutputFormats.h"
#include "VELSplitPath.h"

namespace {

// Each split buffer, the terminating zero included: within what the split allows.
constexpr std::size_t kSplitBufferSize = 264;

// Sets the box's one filter: the group of the format selected now.
void SetFilterOf(VELIFmuDialogBox& box, const VELDlgCombo* combo) {
  const int position = combo ? combo->GetSelect() : -1;
  const VELFilterTexts texts = VELFilterTextsOf(VELFilterGroupAt(position));
  VELUnicodeString descriptions[1] = {VELUnicodeString(texts.description)};
  VELString patterns[1] = {VELString(texts.pattern)};
  box.SetFilters(descriptions, patterns, 1);
}

// Appends the row of one selected file. False, with nothing added, when the split gives
// neither a directory nor a file name: no selected file has neither, so the path was
// too long for the split, and a row of empty parts would name no file.
bool AddRow(VELDlgMultiList& list, const VELDlgCombo* combo, const VELUnicodeString& path,
            const VELUnicodeString& targetDir) {
  char directory[kSplitBufferSize] = {};
  char fileName[kSplitBufferSize] = {};
  VELSplitPath(path.ConvertToChar(), directory, fileName);
  if (directory[0] == '\0' && fileName[0] == '\0') return false;
  list.SetColumnItem(0, VELUnicodeString(fileName), -1, kAppend);
  list.SetColumnItem(1, VELUnicodeString(directory), -1, kAppend);
  list.SetColumnItem(2, targetDir, -1, kAppend);
  VELUnicodeString label;
  if (combo) combo->GetLine(label, combo->GetSelect());
  list.SetColumnItem(3, label, -1, kAppend);
  return true;
}

}  // namespace

void VELDataExchangeBox::PushAddFile(VELCommand*, VELNotification*, void*) {
  // One file box at a time: a press while one is open does nothing.
  if (_FileBox) return;
  if (!VELDataExchangeBoxParts::OpenBox(*this, _FileBox, "_BrowseFile", 0x2000200, &VELDataExchangeBox::PushOkFileBox,
                                        &VELDataExchangeBox::PushCancelFileBox))
    return;
  SetFilterOf(*_FileBox, _ComExtOutput);
  if (!_LastInputDir.IsNull()) _FileBox->SetCurrentDirectory(_LastInputDir);
  _FileBox->SetVisibility(kShown);
}

void VELDataExchangeBox::PushOkFileBox(VELCommand*, VELNotification*, void*) {
  if (!_FileBox) return;
  if (_TargetDir.IsNull()) {
    if (ShowMessageAboutBox(_FileBox, _OptionsFrame, _Catalog, "notif2", "GlobalFrame.NoOutputDir")) CloseBox(_FileBox);
    return;
  }
  const int count = _FileBox->GetSelectionCount();
  std::unique_ptr<VELUnicodeString[]> paths(new (std::nothrow) VELUnicodeString[count > 0 ? count : 0]);
  // Without the array the selection cannot be read: the box stays open with the user's
  // choice in it, to be confirmed again, rather than closing as if nothing was chosen.
  if (!paths) return;
  _FileBox->GetSelection(paths.get(), count);
  VELUnicodeString refused;
  for (int i = 0; i < count; ++i) {
    if (!_MtlFicTrans || AddRow(*_MtlFicTrans, _ComExtOutput, paths[i], _TargetDir)) continue;
    refused = refused.IsNull() ? paths[i] : refused + "\n" + paths[i];
  }
  paths.reset();
  _FileBox->GetCurrentDirectory(_LastInputDir);
  // The box is closed only if it is still the panel's once a message is closed.
  if (!refused.IsNull() &&
      !ShowMessageAboutBox(_FileBox, _OptionsFrame, _Catalog, "notif3", "GlobalFrame.PathTooLong", refused))
    return;
  CloseBox(_FileBox);
}

void VELDataExchangeBox::PushCancelFileBox(VELCommand*, VELNotification*, void*) {
  if (!_FileBox) return;
  CloseBox(_FileBox);
}

void VELDataExchangeBox::PushRemoveFile(VELCommand*, VELNotification*, void*) {
  if (!_MtlFicTrans || !_BtnRemoveFile) return;
  _BtnRemoveFile->SetSensitivity(kDisabled);
  const int count = _MtlFicTrans->GetSelectCount();
  if (count <= 0) return;
  std::unique_ptr<int[]> rows(new (std::nothrow) int[count]);
  if (!rows) return;
  _MtlFicTrans->GetSelect(rows.get(), count);
  _MtlFicTrans->ClearLine(rows.get(), count);
}

void VELDataExchangeBox::ClickOnFile(VELCommand*, VELNotification*, void*) {
  if (!_MtlFicTrans || !_BtnRemoveFile) return;
  _BtnRemoveFile->SetSensitivity(_MtlFicTrans->GetSelectCount() != 0 ? kEnabled : kDisabled);
}
