// This panel's widgets by their order and the groups the panel builds them in, and the
// user's actions on the two that the control surface reaches by name and kind, for the
// tests, the panel fuzzers and the benchmarks that drive the panel; the names themselves
// are PanelNames.h's.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "PanelNames.h"
#include "VELBatchFrame.h"
#include "velsim/sim/User.h"

namespace quondix::test {

// A panel, deleted through its virtual destructor as the host deletes it.
using PanelPtr = std::unique_ptr<VELBatchFrame>;

// The panel's names (PanelNames.h), by their own names here.
using namespace quondix::panel;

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
