// The standard fixture's checks and user shortcuts.
#include "PanelFixture.h"

#include "VELDlgPushButton.h"

namespace quondix::test {

void ExpectNothingLeftAlive() {
  EXPECT_EQ(velsim::PendingDestructions(), 0u) << "a delayed destruction is still pending";
  EXPECT_FALSE(velsim::ModalShown());
  EXPECT_EQ(velsim::LiveDialogs(), 0u) << "a widget outlived its panel";
  for (const auto& box : velsim::Boxes()) {
    EXPECT_TRUE(box->destroyed) << "the box " << box->name << " is still alive";
    EXPECT_LE(box->dismissed, 1) << box->name;
    EXPECT_LE(box->released, 1) << box->name;
    EXPECT_EQ(box->held, 0) << box->name << " is still held by a handler";
  }
}

void ChooseTarget(VELDialog& panel, const std::string& directory, int testResult) {
  velsim::FixDirectoryTest(directory, testResult);
  ASSERT_EQ(velsim::User(panel).Press("_BtnBrowseTargetDir"), velsim::Input::Delivered);
  ASSERT_TRUE(velsim::User::ChooseDirectory(directory));
  ASSERT_EQ(velsim::User::Confirm(), velsim::Input::Delivered);
}

void AddFiles(VELDialog& panel, const std::vector<std::string>& paths) {
  ASSERT_EQ(velsim::User(panel).Press("_BtnAddFile"), velsim::Input::Delivered);
  ASSERT_TRUE(velsim::User::ChooseFiles(paths));
  ASSERT_EQ(velsim::User::Confirm(), velsim::Input::Delivered);
}

void CancelPastTheMessage() {
  ASSERT_EQ(velsim::User::CancelPastTheMessage(), velsim::Input::Delivered);
}

void PressPastTheMessage(VELDialog& panel, const char* button) {
  ASSERT_EQ(velsim::User(panel).PressPastTheMessage(button), velsim::Input::Delivered);
}

}  // namespace quondix::test
