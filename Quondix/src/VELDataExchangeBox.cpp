// The panel's entry points and lifetime: factory, marker, construction, destruction.
// SPDX-License-Identifier: Apache-2.0
#include "VELDataExchangeBox.h"

#include "VELDataExchangeBoxParts.h"

namespace {
// The panel's catalog and resource file share the panel class's name. A function, not a
// constant, so that the library holds no object of its own.
constexpr const char* CatalogName() { return "VELDataExchangeBox"; }
}  // namespace

VELBatchFrame* GetBatchFrame(VELDialog* parent, const VELString& name) {
  // The class-wide allocator may give null; the new-expression then constructs nothing.
  return new VELDataExchangeBox(parent, name);
}

int ZORVAND_QRXV_INTERNAL_Quondix() { return 1; }

VELDataExchangeBox::VELDataExchangeBox(VELDialog* parent, const VELString& name)
    : VELBatchFrame(parent, name, 0xc0001),
      _OptionsFrame(nullptr),
      _ToolsFrame(nullptr),
      _LblTargetDir(nullptr),
      _EdtTargetDir(nullptr),
      _BtnBrowseTargetDir(nullptr),
      _DirBox(nullptr),
      _BtnOptions(nullptr),
      _OptionsDialog(nullptr),
      _LblExtOutput(nullptr),
      _ComExtOutput(nullptr),
      _LblMultiList(nullptr),
      _MtlFicTrans(nullptr),
      _BtnAddFile(nullptr),
      _BtnRemoveFile(nullptr),
      _FileBox(nullptr) {
  if (_Catalog.LoadMsgCatalog(CatalogName(), nullptr) == 0) return;
  VELDataExchangeBoxParts::Build(*this);
}

VELDataExchangeBox::~VELDataExchangeBox() {
  // A box still open would outlive the panel's hold on it: end it now.
  if (_DirBox) CloseDirectoryBox(_DirBox);
  if (_FileBox) CloseBox(_FileBox);
  VELMsgCatalog::UnloadMsgCatalog(CatalogName());
  _OptionsFrame = nullptr;
  _ToolsFrame = nullptr;
  _LblTargetDir = nullptr;
  _EdtTargetDir = nullptr;
  _BtnBrowseTargetDir = nullptr;
  _BtnOptions = nullptr;
  _OptionsDialog = nullptr;
  _LblExtOutput = nullptr;
  _ComExtOutput = nullptr;
  _LblMultiList = nullptr;
  _MtlFicTrans = nullptr;
  _BtnAddFile = nullptr;
  _BtnRemoveFile = nullptr;
}

char* VELDataExchangeBox::GetResourceFilename(int level) const {
  // The literal is never written: the caller only reads the name.
  if (level <= 0) return const_cast<char*>(CatalogName());
  return VELDialog::GetResourceFilename(level - 1);
}
