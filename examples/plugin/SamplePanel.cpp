// A batch-frame plug-in of one's own, to start from: a panel that asks for one folder in a
// directory box and hands it to the batch as the job's output folder.
// SPDX-License-Identifier: Apache-2.0
#include "VELBatchFrame.h"
#include "VELDlgEditor.h"
#include "VELDlgLabel.h"
#include "VELDlgPushButton.h"
#include "VELFileMenuMethods.h"
#include "VELIFmuDialogBox.h"

// The factory and its export: the host finds the plug-in's entry by this plain name.
#if defined(_WIN32)
#define SAMPLE_PANEL_API extern "C" __declspec(dllexport)
#else
#define SAMPLE_PANEL_API extern "C" __attribute__((visibility("default")))
#endif

class SamplePanel : public VELBatchFrame {
public:
  SamplePanel(VELDialog* parent, const VELString& name) : VELBatchFrame(parent, name, 0) {
    // Each widget's title is "<name>.Title" in resources/<language>/SamplePanel.resources.
    auto* label = new VELDlgLabel(this, VELString("_LblFolder"), 0);
    _folderText = new VELDlgEditor(this, VELString("EdtFolder"), 0x4000000);
    _chooseButton = new VELDlgPushButton(this, VELString("_BtnChooseFolder"), 0);
    // The class-wide allocator may give null: the panel then stays without its widgets.
    if (!label || !_folderText || !_chooseButton) return;
    label->SetGridConstraints(0, 0, 2, 1, 30);
    _folderText->SetGridConstraints(1, 0, 1, 1, 30);
    _folderText->SetVisibleTextWidth(30);
    _chooseButton->SetGridConstraints(1, 1, 1, 1, 30);
    Wire(_chooseButton, _chooseButton->GetPushBActivateNotification(), &SamplePanel::PushChoose);
  }

  ~SamplePanel() override {
    if (_box) CloseBox();
  }

  // The resource file of the panel's texts: SamplePanel.resources.
  char* GetResourceFilename(int level) const override {
    if (level <= 0) return const_cast<char*>("SamplePanel");
    return VELBatchFrame::GetResourceFilename(level - 1);
  }

  // The chosen folder as the job's output folder; E_FAIL while none is chosen.
  HRESULT FillParametersFile(VELBatchParameters& parameters, int&, void*) override {
    if (_folder.IsNull()) return E_FAIL;
    const char* folder = _folder.ConvertToChar();
    HRESULT result = parameters.BeginOutput();
    if (result >= 0) result = parameters.InsertFolder("OutputFolder", folder, folder, VELComFileType_Document, "*");
    const HRESULT end = parameters.EndOutput();
    return result < 0 ? result : end;
  }

private:
  using Handler = void (SamplePanel::*)(VELCommand*, VELNotification*, void*);

  void Wire(VELCommand* sender, VELNotification* notification, Handler handler) {
    AddAnalyseNotificationCB(sender, notification, static_cast<VELCommandMethod>(handler), nullptr);
  }

  // Opens the directory box (style bit 0x10000000), in the folder chosen last.
  void PushChoose(VELCommand*, VELNotification*, void*) {
    if (_box) return;
    const HRESULT made =
        VELFileMenuMethods::CreateCurrentDocEnvDialogBox(this, VELString("_ChooseFolder"), 0x12000200, _box, nullptr);
    if (made < 0 || !_box) {
      _box = nullptr;
      return;
    }
    Wire(_box->GetDialog(), _box->GetOkNotification(), &SamplePanel::PushOk);
    Wire(_box->GetDialog(), _box->GetCancelNotification(), &SamplePanel::PushCancel);
    if (!_folder.IsNull()) _box->SetCurrentDirectory(_folder);
    _box->SetVisibility(2);
  }

  void PushOk(VELCommand*, VELNotification*, void*) {
    if (!_box) return;
    _box->GetCurrentDirectory(_folder);
    _folderText->ClearLine(-1);
    _folderText->SetText(_folder, 0);
    CloseBox();
  }

  void PushCancel(VELCommand*, VELNotification*, void*) {
    if (_box) CloseBox();
  }

  // Hides and ends the box, and gives up the panel's reference to it.
  void CloseBox() {
    _box->SetVisibility(4);
    _box->Dismiss();
    _box->Release();
    _box = nullptr;
  }

  VELDlgEditor* _folderText = nullptr;
  VELDlgPushButton* _chooseButton = nullptr;
  VELIFmuDialogBox* _box = nullptr;
  VELUnicodeString _folder;
};

SAMPLE_PANEL_API VELBatchFrame* GetBatchFrame(VELDialog* parent, const VELString& name) {
  return new SamplePanel(parent, name);
}
