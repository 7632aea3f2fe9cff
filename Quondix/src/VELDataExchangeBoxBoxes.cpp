// Selection boxes and message windows, as every handler of the panel uses them.
// SPDX-License-Identifier: Apache-2.0
#include "VELDataExchangeBoxParts.h"
#include "VELDlgNotify.h"
#include "VELFileMenuMethods.h"

bool VELDataExchangeBoxParts::OpenBox(VELDataExchangeBox& panel, VELIFmuDialogBox*& box, const char* name,
                                      std::uint32_t style,
                                      void (VELDataExchangeBox::*ok)(VELCommand*, VELNotification*, void*),
                                      void (VELDataExchangeBox::*cancel)(VELCommand*, VELNotification*, void*)) {
  const HRESULT result =
      VELFileMenuMethods::CreateCurrentDocEnvDialogBox(panel._OptionsFrame, VELString(name), style, box, nullptr);
  if (result < 0 || !box) return false;
  VELDialog* dialog = box->GetDialog();
  Wire(panel, dialog, box->GetOkNotification(), ok);
  Wire(panel, dialog, box->GetCancelNotification(), cancel);
  return true;
}

void CloseBox(VELIFmuDialogBox*& box) {
  box->Dismiss();
  box->Release();
  box = nullptr;
}

void CloseDirectoryBox(VELIFmuDialogBox*& box) {
  box->SetVisibility(kHidden);
  CloseBox(box);
}

VELUnicodeString CatalogText(const VELMsgCatalog& catalog, const char* key) {
  return catalog.GetCatalogMsg(VELString(key)).BuildMessage(nullptr);
}

namespace {

// A reference of the handler's own on a box, given back when the handler is done with it.
class BoxHold {
public:
  explicit BoxHold(VELIFmuDialogBox& box) : _box(box) { _box.AddRef(); }
  ~BoxHold() { _box.Release(); }
  BoxHold(const BoxHold&) = delete;
  BoxHold& operator=(const BoxHold&) = delete;

private:
  VELIFmuDialogBox& _box;
};

void ShowMessage(VELDlgFrame* parent, const VELMsgCatalog& catalog, const char* window, const char* key,
                 const VELUnicodeString& details) {
  auto* notify = new VELDlgNotify(parent, VELString(window), 0x8040200);
  if (!notify) return;
  // The title is what the window brings with it, read before anything is set on it.
  const VELUnicodeString title = notify->GetText();
  VELUnicodeString text = CatalogText(catalog, key);
  if (!details.IsNull()) text = text + "\n" + details;
  notify->DisplayBlocked(text, title);
  notify->RequestDelayedDestruction();
}

}  // namespace

bool ShowMessageAboutBox(VELIFmuDialogBox*& member, VELDlgFrame* parent, const VELMsgCatalog& catalog,
                         const char* window, const char* key, const VELUnicodeString& details) {
  VELIFmuDialogBox* const box = member;
  const BoxHold hold(*box);
  ShowMessage(parent, catalog, window, key, details);
  return member == box;
}
