// The widget tree: made in a fixed order, each group only when the groups before it are
// complete (the Options button alone is optional).
// SPDX-License-Identifier: Apache-2.0
#include <cstdint>

#include "VELDataExchangeBoxParts.h"
#include "VELDlgCombo.h"
#include "VELDlgEditor.h"
#include "VELDlgLabel.h"
#include "VELDlgMultiList.h"
#include "VELDlgPushButton.h"
#include "VELDlgToolsOptionsFrame.h"
#include "VELOutputFormats.h"

namespace {

constexpr unsigned kJustification = 30;

void Place(VELDialog* widget, short row, short column, short columns) {
  widget->SetGridConstraints(row, column, columns, 1, kJustification);
}

// Allocates and constructs one widget; null when the class-wide allocator gives none.
template <class Widget>
Widget* Make(VELDialog* parent, const char* name, std::uint64_t style) {
  return new Widget(parent, VELString(name), style);
}

}  // namespace

void VELDataExchangeBoxParts::Wire(VELDataExchangeBox& panel, VELCommand* sender, VELNotification* notification,
                                   void (VELDataExchangeBox::*handler)(VELCommand*, VELNotification*, void*)) {
  panel.AddAnalyseNotificationCB(sender, notification, static_cast<VELCommandMethod>(handler), nullptr);
}

// The tools-options frame, its inner frame, and the frame's place in the panel.
bool VELDataExchangeBoxParts::BuildFrames(VELDataExchangeBox& panel) {
  panel._ToolsFrame = new VELDlgToolsOptionsFrame(&panel, VELString("_GlobalToolsFrame"), VELString(""), 1);
  if (!panel._ToolsFrame) return false;
  panel._OptionsFrame = panel._ToolsFrame->GetOptionsFrame();
  if (!panel._OptionsFrame) return false;
  panel._ToolsFrame->SetGridConstraints(0, 0, 1, 1, kJustification);
  return true;
}

// The label, editor and browse button, each made whatever became of the others.
bool VELDataExchangeBoxParts::BuildTargetRow(VELDataExchangeBox& panel) {
  VELDlgFrame* frame = panel._OptionsFrame;
  panel._LblTargetDir = Make<VELDlgLabel>(frame, "_LblTargetDir", 0);
  panel._EdtTargetDir = Make<VELDlgEditor>(frame, "EdtTargetDir", 0x4000000);
  panel._BtnBrowseTargetDir = Make<VELDlgPushButton>(frame, "_BtnBrowseTargetDir", 0);
  if (!panel._LblTargetDir || !panel._EdtTargetDir || !panel._BtnBrowseTargetDir) return false;
  panel._EdtTargetDir->SetVisibleTextWidth(30);
  Place(panel._LblTargetDir, 1, 2, 2);
  Place(panel._EdtTargetDir, 2, 2, 2);
  Place(panel._BtnBrowseTargetDir, 2, 4, 1);
  Wire(panel, panel._BtnBrowseTargetDir, panel._BtnBrowseTargetDir->GetPushBActivateNotification(),
       &VELDataExchangeBox::PushBrowseTargetDir);
  return true;
}

// The Options button, when it can be made; its absence stops nothing.
void VELDataExchangeBoxParts::BuildOptionsButton(VELDataExchangeBox& panel) {
  panel._BtnOptions = Make<VELDlgPushButton>(panel._OptionsFrame, "Options", 0);
  if (!panel._BtnOptions) return;
  const VELUnicodeString title = CatalogText(panel._Catalog, "FrameButtons.Options.Title");
  panel._BtnOptions->SetTitle(title);
  panel._BtnOptions->SetSensitivity(kEnabled);
  Place(panel._BtnOptions, 10, 6, 1);
  Wire(panel, panel._BtnOptions, panel._BtnOptions->GetPushBActivateNotification(), &VELDataExchangeBox::PushOptions);
}

// The format label and the combo with its eleven lines.
bool VELDataExchangeBoxParts::BuildFormatRow(VELDataExchangeBox& panel) {
  panel._LblExtOutput = Make<VELDlgLabel>(panel._OptionsFrame, "_LblExtOutput", 0);
  panel._ComExtOutput = Make<VELDlgCombo>(panel._OptionsFrame, "ComExtOutput", 0x40000);
  if (!panel._LblExtOutput || !panel._ComExtOutput) return false;
  for (const VELOutputFormat& format : VELOutputFormatTable())
    panel._ComExtOutput->SetLine(VELUnicodeString(format.label), -1, kAppend);
  panel._ComExtOutput->SetVisibleTextWidth(12);
  Place(panel._LblExtOutput, 1, 7, 2);
  Place(panel._ComExtOutput, 2, 7, 1);
  return true;
}

// The file-list label and the list with its four titled columns.
bool VELDataExchangeBoxParts::BuildFileList(VELDataExchangeBox& panel) {
  panel._LblMultiList = Make<VELDlgLabel>(panel._OptionsFrame, "_LblMultiList", 0);
  panel._MtlFicTrans = Make<VELDlgMultiList>(panel._OptionsFrame, "MtlFicTrans", 0xc0000);
  if (!panel._LblMultiList || !panel._MtlFicTrans) return false;
  VELDlgMultiList* list = panel._MtlFicTrans;
  Place(panel._LblMultiList, 5, 2, 2);
  Place(list, 6, 2, 9);
  Wire(panel, list, list->GetListSelectNotification(), &VELDataExchangeBox::ClickOnFile);
  VELUnicodeString titles[4] = {CatalogText(panel._Catalog, "GlobalFrame.MultList.Name"),
                                CatalogText(panel._Catalog, "GlobalFrame.MultList.Input"),
                                CatalogText(panel._Catalog, "GlobalFrame.MultList.Output"),
                                CatalogText(panel._Catalog, "GlobalFrame.MultList.Ext")};
  list->SetColumnTitles(4, titles);
  const int widths[4] = {12, 28, 28, 10};
  for (int column = 0; column < 4; ++column) list->SetColumnTextWidth(column, widths[column]);
  list->SetVisibleColumnCount(4);
  list->SetVisibleLineCount(15);
  return true;
}

// The Add and Remove buttons, the Remove button disabled until rows are selected.
void VELDataExchangeBoxParts::BuildListButtons(VELDataExchangeBox& panel) {
  panel._BtnAddFile = Make<VELDlgPushButton>(panel._OptionsFrame, "_BtnAddFile", 0);
  panel._BtnRemoveFile = Make<VELDlgPushButton>(panel._OptionsFrame, "_BtnRemoveFile", 0);
  if (!panel._BtnAddFile || !panel._BtnRemoveFile) return;
  Place(panel._BtnAddFile, 7, 2, 1);
  Place(panel._BtnRemoveFile, 8, 2, 1);
  panel._BtnRemoveFile->SetSensitivity(kDisabled);
  Wire(panel, panel._BtnAddFile, panel._BtnAddFile->GetPushBActivateNotification(), &VELDataExchangeBox::PushAddFile);
  Wire(panel, panel._BtnRemoveFile, panel._BtnRemoveFile->GetPushBActivateNotification(),
       &VELDataExchangeBox::PushRemoveFile);
}

void VELDataExchangeBoxParts::Build(VELDataExchangeBox& panel) {
  if (!BuildFrames(panel) || !BuildTargetRow(panel)) return;
  BuildOptionsButton(panel);
  if (!BuildFormatRow(panel) || !BuildFileList(panel)) return;
  BuildListButtons(panel);
}
