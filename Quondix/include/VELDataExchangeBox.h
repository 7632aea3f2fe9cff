// The panel of the data-exchange batch job: target directory, output format, the list
// of files to convert, the conversion options; and the job's batch parameters.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "QuondixExport.h"
#include "VELBatchFrame.h"
#include "VELMsgCatalog.h"
#include "VELUnicodeString.h"

class VELDlgCombo;
class VELDlgEditor;
class VELDlgLabel;
class VELDlgMultiList;
class VELDlgPushButton;
class VELDlgToolsOptionsFrame;
class VELIFmuDialogBox;
class VELMigrOptionsDialog;
struct VELDataExchangeBoxParts;

class QUONDIX_API VELDataExchangeBox : public VELBatchFrame {
public:
  // Builds the panel under `parent`. When the catalog "VELDataExchangeBox" does not load
  // the panel stays an empty frame; otherwise it holds every widget that could be made.
  VELDataExchangeBox(VELDialog* parent, const VELString& name);
  // Closes a selection box still open, unloads the catalog and forgets the widgets,
  // which the dialog tree destroys.
  ~VELDataExchangeBox() override;

  // "VELDataExchangeBox" for level 0 and below; the frame's own chain above, one level
  // down. Static storage: the caller neither frees nor writes it.
  char* GetResourceFilename(int level) const override;

  // Writes every file-list row into the parameters: one "FileToProcess" input file, then
  // one "OutputFolder" and one "OutputExtension<n>" per row. E_FAIL with no row (the
  // parameters untouched); otherwise the first failure the host reported, or the result
  // of the end of the output section. The panel is left as it was.
  HRESULT FillParametersFile(VELBatchParameters& parameters, int& status, void* data) override;

private:
  friend struct VELDataExchangeBoxParts;

  void ClickOnFile(VELCommand* sender, VELNotification* notification, void* data);
  void PushAddFile(VELCommand* sender, VELNotification* notification, void* data);
  void PushRemoveFile(VELCommand* sender, VELNotification* notification, void* data);
  void PushOkFileBox(VELCommand* sender, VELNotification* notification, void* data);
  void PushCancelFileBox(VELCommand* sender, VELNotification* notification, void* data);
  void PushBrowseTargetDir(VELCommand* sender, VELNotification* notification, void* data);
  void PushOkDirBox(VELCommand* sender, VELNotification* notification, void* data);
  void PushCancelDirBox(VELCommand* sender, VELNotification* notification, void* data);
  void PushOptions(VELCommand* sender, VELNotification* notification, void* data);

  VELMsgCatalog _Catalog;
  VELDlgFrame* _OptionsFrame;
  VELDlgToolsOptionsFrame* _ToolsFrame;
  VELDlgLabel* _LblTargetDir;
  VELDlgEditor* _EdtTargetDir;
  VELDlgPushButton* _BtnBrowseTargetDir;
  VELIFmuDialogBox* _DirBox;
  VELUnicodeString _TargetDir;
  VELDlgPushButton* _BtnOptions;
  VELMigrOptionsDialog* _OptionsDialog;
  VELDlgLabel* _LblExtOutput;
  VELDlgCombo* _ComExtOutput;
  VELDlgLabel* _LblMultiList;
  VELDlgMultiList* _MtlFicTrans;
  VELDlgPushButton* _BtnAddFile;
  VELDlgPushButton* _BtnRemoveFile;
  VELIFmuDialogBox* _FileBox;
  VELUnicodeString _LastInputDir;
};

// The host's factory: a new panel, or null when no storage could be had.
extern "C" QUONDIX_API VELBatchFrame* GetBatchFrame(VELDialog* parent, const VELString& name);
// The library's marker: 1.
extern "C" QUONDIX_API int ZORVAND_QRXV_INTERNAL_Quondix();
