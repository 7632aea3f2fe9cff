// This panel's widgets by what they are for, and the user's actions on the two that the
// control surface reaches by name and kind: the names live here, beside the tests, the
// panel fuzzer and the benchmarks that drive the panel, and nowhere in platform/sim.
#pragma once

#include <string_view>
#include <vector>

#include "velsim/User.h"

namespace quondix::test {

inline constexpr const char* kPanelName = "DataExchange";
inline constexpr const char* kBrowseButton = "_BtnBrowseTargetDir";
inline constexpr const char* kAddButton = "_BtnAddFile";
inline constexpr const char* kRemoveButton = "_BtnRemoveFile";
inline constexpr const char* kOptionsButton = "Options";
inline constexpr const char* kTargetEditor = "EdtTargetDir";
inline constexpr const char* kFormatCombo = "ComExtOutput";
inline constexpr const char* kFileList = "MtlFicTrans";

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
