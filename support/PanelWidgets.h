// This panel's widgets by what they are for, and the user's actions on the two that the
// control surface reaches by name and kind: the names live here, beside the tests, the
// panel fuzzer and the benchmarks that drive the panel, and nowhere in platform/sim.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "VELBatchFrame.h"
#include "velsim/sim/User.h"

namespace quondix::test {

// A panel, deleted through its virtual destructor as the host deletes it.
using PanelPtr = std::unique_ptr<VELBatchFrame>;

inline constexpr const char* kPanelName = "DataExchange";
inline constexpr const char* kBrowseButton = "_BtnBrowseTargetDir";
inline constexpr const char* kAddButton = "_BtnAddFile";
inline constexpr const char* kRemoveButton = "_BtnRemoveFile";
inline constexpr const char* kOptionsButton = "Options";
inline constexpr const char* kTargetEditor = "EdtTargetDir";
inline constexpr const char* kFormatCombo = "ComExtOutput";
inline constexpr const char* kFileList = "MtlFicTrans";

// The panel's widgets in creation order, the tools-options frame's inner frame among
// them, each with the group of the build it belongs to: a group is placed and wired only
// when it is whole and every group before it is. The Options button, between the target
// row and the format group, belongs to none (kNoGroup): its absence stops nothing.
inline constexpr int kNoGroup = -1;
struct BuiltWidget {
  const char* name;
  int group;
};
inline constexpr BuiltWidget kCreationOrder[] = {
    {"_GlobalToolsFrame", 0},
    {"OptionsFrame", 1},
    {"_LblTargetDir", 2}, {kTargetEditor, 2}, {kBrowseButton, 2},
    {kOptionsButton, kNoGroup},
    {"_LblExtOutput", 3}, {kFormatCombo, 3},
    {"_LblMultiList", 4}, {kFileList, 4},
    {kAddButton, 5}, {kRemoveButton, 5}};
inline constexpr int kBuildGroups = 6;

// The user in front of this panel: the control surface's actions, plus the format
// chosen in the format combo and the rows selected in the file list.
class PanelUser : public velsim::User {
public:
  using velsim::User::User;
  using velsim::User::SelectRows;

  velsim::Input ChooseFormat(int position) { return ChooseLine(kFormatCombo, position); }
  velsim::Input ChooseFormat(std::string_view label) { return ChooseLine(kFormatCombo, label); }
  velsim::Input SelectRows(const std::vector<int>& rows) { return SelectRows(kFileList, rows); }
};

}  // namespace quondix::test
