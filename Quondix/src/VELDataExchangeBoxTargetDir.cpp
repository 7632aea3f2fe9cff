// The target directory: the browse button, its directory box, and the directory test.
// SPDX-License-Identifier: Apache-2.0
#include "VELDXFileServices.h"
#include "VELDataExchangeBoxParts.h"
#include "VELDlgEditor.h"
#include "VELIFmuDialogBox.h"

namespace {

// The catalog key that names the fault of a failed directory test. A result the panel
// does not know still refuses the directory, so the user is told of that too.
const char* FaultKey(int result) {
  switch (result) {
    case 1: return "GlobalFrame.NotADirectory";
    case 2: return "GlobalFrame.NoWritePermission";
    case 3: return "GlobalFrame.Inexistant";
    default: return "GlobalFrame.UnusableDirectory";
  }
}

}  // namespace

void VELDataExchangeBox::PushBrowseTargetDir(VELCommand*, VELNotification*, void*) {
  // One directory box at a time: a press while one is open does nothing.
  if (_DirBox) return;
  if (!VELDataExchangeBoxParts::OpenBox(*this, _DirBox, "_BrowseDir", 0x12000200, &VELDataExchangeBox::PushOkDirBox,
                                        &VELDataExchangeBox::PushCancelDirBox))
    return;
  if (!_TargetDir.IsNull()) _DirBox->SetCurrentDirectory(_TargetDir);
  _DirBox->SetVisibility(kShown);
}

void VELDataExchangeBox::PushOkDirBox(VELCommand*, VELNotification*, void*) {
  if (!_DirBox || !_EdtTargetDir) return;
  VELUnicodeString chosen;
  _DirBox->GetCurrentDirectory(chosen);
  const int result = VELDXFileServices::IsAValidDirectory(chosen);
  if (result == 0) {
    _EdtTargetDir->ClearLine(-1);
    _EdtTargetDir->SetText(chosen, 0);
    // Only a directory that passed becomes the target: files added next must not be
    // sent to a directory the user was just told is unusable.
    _DirBox->GetCurrentDirectory(_TargetDir);
    CloseDirectoryBox(_DirBox);
    return;
  }
  _EdtTargetDir->SetSelection(0, _EdtTargetDir->GetText().GetLengthInChar());
  // The box is closed only if it is still the panel's once the message is closed.
  if (ShowMessageAboutBox(_DirBox, _OptionsFrame, _Catalog, "notif1", FaultKey(result))) CloseDirectoryBox(_DirBox);
}

void VELDataExchangeBox::PushCancelDirBox(VELCommand*, VELNotification*, void*) {
  if (!_DirBox) return;
  CloseDirectoryBox(_DirBox);
}
