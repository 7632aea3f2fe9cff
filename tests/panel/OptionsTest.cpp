// The Options button: the busy cursor, and a new conversion-options dialog at each press.
// SPDX-License-Identifier: Apache-2.0
#include <string>
#include <vector>

#include "CallText.h"
#include "PanelFixture.h"

namespace quondix::test {
namespace {

using velsim::Input;
using Texts = std::vector<std::string>;

// The order counts: these vectors are compared element by element, and the names stand in the same
// order as the last four arguments of the dialog's constructor.
const Texts kSettingsNames = {"VELIgesSettings", "VELStepSetting", "VELDxfSettings", "VELIg2Settings"};

// The panel's own children that are conversion-options dialogs, in the order made.
std::vector<velsim::WidgetView> OptionsDialogs(const VELDialog& panel) {
  std::vector<velsim::WidgetView> dialogs;
  // The reference is not const, so that a matching view can be moved out instead of copied; the
  // description is not read again afterwards.
  for (velsim::WidgetView& child : velsim::Describe(panel).children)
    if (child.className == "VELMigrOptionsDialog") dialogs.push_back(std::move(child));
  return dialogs;
}

// What the press showed to the host: the cursor, the dialog made, the dialog shown.
Texts OptionsCalls() {
  // The calls are grouped by prefix, not by time: cursor calls come first here even if the journal
  // holds them later. A test of the order between the two classes has to read the journal with an
  // empty prefix. JournalTexts cuts the prefix off, so a cursor call reads "SetBusyCursor()".
  Texts calls;
  for (const char* prefix : {"VELApplicationFrame::", "VELMigrOptionsDialog::"})
    for (const std::string& call : JournalTexts(velsim::TheJournal(), prefix)) calls.push_back(call);
  return calls;
}

TEST_F(PanelTest, FirstPressShowsOneDialogWithTheFourSettingsNames) {
  // Drops whatever was recorded before the press, since the comparison below takes in the whole
  // journal.
  velsim::TheJournal().Clear();
  ASSERT_EQ(User().Press(kOptionsButton), Input::Delivered);
  EXPECT_EQ(JournalTexts(velsim::TheJournal(), ""),
            (Texts{"VELApplicationFrame::SetBusyCursor()",
                   "VELMigrOptionsDialog::VELMigrOptionsDialog(DataExchange, PanelOptions, 0, VELIgesSettings, "
                   "VELStepSetting, VELDxfSettings, VELIg2Settings)",
                   "VELMigrOptionsDialog::SetVisibility(PanelOptions, 2)"}))
      << "the busy cursor first, then the dialog made with the panel as parent, then shown";
  const auto dialogs = OptionsDialogs(*panel);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].name, kOptionsDialog);
  EXPECT_EQ(dialogs[0].title, "Conversion options");
  EXPECT_TRUE(dialogs[0].Shown());
  EXPECT_EQ(dialogs[0].settingsNames, kSettingsNames);
}

TEST_F(PanelTest, SecondPressShowsASecondDialogAndLeavesTheFirstAsItWas) {
  ASSERT_EQ(User().Press(kOptionsButton), Input::Delivered);
  ASSERT_EQ(User().Press(kOptionsButton), Input::Delivered);
  const auto dialogs = OptionsDialogs(*panel);
  ASSERT_EQ(dialogs.size(), 2u);
  for (const velsim::WidgetView& dialog : dialogs) {
    EXPECT_TRUE(dialog.Shown());
    EXPECT_EQ(dialog.settingsNames, kSettingsNames);
  }
  // With the method's name in the prefix only the argument lists remain. Both dialogs bear the
  // same name, so it is the number of entries that tells: a further SetVisibility call on the
  // first dialog would make three.
  EXPECT_EQ(JournalTexts(velsim::TheJournal(), "VELMigrOptionsDialog::SetVisibility"),
            (Texts{"(PanelOptions, 2)", "(PanelOptions, 2)"}))
      << "nothing is done to the first dialog";
}

TEST_F(PanelTest, SettingsNamesAreTheSameWhateverTheComboShows) {
  ASSERT_TRUE(ChooseTarget("/out"));
  ASSERT_TRUE(AddFiles({"/in/a.VELPart"}));
  // Each round adds one more dialog to the same panel, so back() is the one just made. The last
  // position, -1, stands for no selection.
  for (const int position : {6, 0, 4, -1}) {
    SCOPED_TRACE(position);
    ASSERT_EQ(User().ChooseFormat(position), Input::Delivered);
    ASSERT_EQ(User().Press(kOptionsButton), Input::Delivered);
    EXPECT_EQ(OptionsDialogs(*panel).back().settingsNames, kSettingsNames);
  }
}

TEST_F(PanelTest, DialogThatCannotBeMadeLeavesNothingShownButTheCursor) {
  // This press succeeds and leaves a dialog to check later. The journal is cleared and the failure
  // armed only after it, so both concern the second press alone.
  ASSERT_EQ(User().Press(kOptionsButton), Input::Delivered);
  velsim::TheJournal().Clear();
  velsim::Allocations().Arm(1, velsim::AllocationFaults::Mode::Once);
  ASSERT_EQ(User().Press(kOptionsButton), Input::Delivered);
  EXPECT_TRUE(velsim::Allocations().Reached());
  // Neither a constructor nor a SetVisibility entry follows the cursor, though the press itself
  // still counts as delivered.
  EXPECT_EQ(OptionsCalls(), (Texts{"SetBusyCursor()"}));
  const auto dialogs = OptionsDialogs(*panel);
  ASSERT_EQ(dialogs.size(), 1u) << "the earlier dialog only";
  EXPECT_TRUE(dialogs[0].Shown());
}

TEST_F(PanelTest, OptionsLeaveTheBatchParametersAsTheyWere) {
  // A target and a file are set first so that both fills can return S_OK; a panel with no file
  // chosen answers E_FAIL, and there would be no calls to compare.
  ASSERT_TRUE(ChooseTarget("/out"));
  ASSERT_TRUE(AddFiles({"/in/a.VELPart"}));
  VELBatchParameters before, after;
  int status = 0;
  ASSERT_EQ(panel->FillParametersFile(before, status, nullptr), S_OK);
  ASSERT_EQ(User().Press(kOptionsButton), Input::Delivered);
  ASSERT_EQ(panel->FillParametersFile(after, status, nullptr), S_OK);
  EXPECT_EQ(BatchCallTexts(after), BatchCallTexts(before));
}

}  // namespace
}  // namespace quondix::test
