// This panel's widgets by what they are for, and the user's actions on the two that the
// control surface reaches by name and kind: the names live here, beside the tests, the
// panel fuzzer and the benchmarks that drive the panel, and nowhere in platform/sim.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "VELBatchFrame.h"
#include "velsim/sim/User.h"

namespace quondix::test {

// A panel, deleted through its virtual destructor as the host deletes it.
using PanelPtr = std::unique_ptr<VELBatchFrame>;

// The name the host gives the panel.
inline constexpr const char* kPanelName = "DataExchange";
// Its widgets, in the order it makes them: the tools-options frame and the inner frame
// it holds (the parent of every other widget, of the boxes and of the message windows),
// then the target row, the Options button, the format and the file list, each captioned
// by a label, and the list's two buttons.
inline constexpr const char* kToolsFrame = "_GlobalToolsFrame";
inline constexpr const char* kInnerFrame = "OptionsFrame";
inline constexpr const char* kTargetCaption = "_LblTargetDir";
inline constexpr const char* kTargetEditor = "EdtTargetDir";
inline constexpr const char* kBrowseButton = "_BtnBrowseTargetDir";
inline constexpr const char* kOptionsButton = "Options";
inline constexpr const char* kFormatCaption = "_LblExtOutput";
inline constexpr const char* kFormatCombo = "ComExtOutput";
inline constexpr const char* kFileListCaption = "_LblMultiList";
inline constexpr const char* kFileList = "MtlFicTrans";
inline constexpr const char* kAddButton = "_BtnAddFile";
inline constexpr const char* kRemoveButton = "_BtnRemoveFile";

// What the panel makes as it is used: the two selection boxes, a message window for each
// fault it reports (the target refused, no target set, paths too long), and a
// conversion-options dialog for each press of Options.
inline constexpr const char* kDirectoryBox = "_BrowseDir";
inline constexpr const char* kFileBox = "_BrowseFile";
inline constexpr const char* kTargetRefusedMessage = "notif1";
inline constexpr const char* kNoTargetMessage = "notif2";
inline constexpr const char* kPathsRefusedMessage = "notif3";
inline constexpr const char* kOptionsDialog = "PanelOptions";

// The panel's widgets in creation order, the tools-options frame's inner frame among
// them, each with the group of the build it belongs to: a group is placed and wired only
// when it is whole and every group before it is. The Options button, between the target
// row and the format group, belongs to none (kNoGroup): its absence stops nothing.
inline constexpr int kNoGroup = -1;
struct BuiltWidget {
  const char* name;
  int group;
};
inline constexpr BuiltWidget kCreationOrder[] = {{kToolsFrame, 0},    {kInnerFrame, 1},   {kTargetCaption, 2},
                                                 {kTargetEditor, 2},  {kBrowseButton, 2}, {kOptionsButton, kNoGroup},
                                                 {kFormatCaption, 3}, {kFormatCombo, 3},  {kFileListCaption, 4},
                                                 {kFileList, 4},      {kAddButton, 5},    {kRemoveButton, 5}};
inline constexpr int kBuildGroups = 6;

// The user in front of this panel: the control surface's actions, plus the format
// chosen in the format combo and the rows selected in the file list.
class PanelUser : public velsim::User {
public:
  using velsim::User::SelectRows;
  using velsim::User::User;

  velsim::Input ChooseFormat(int position) { return ChooseLine(kFormatCombo, position); }
  velsim::Input ChooseFormat(std::string_view label) { return ChooseLine(kFormatCombo, label); }
  velsim::Input SelectRows(const std::vector<int>& rows) { return SelectRows(kFileList, rows); }
};

}  // namespace quondix::test
