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

namespace {

// Success when the input was delivered; otherwise what became of it.
::testing::AssertionResult Took(velsim::Input input, const char* what) {
  if (input == velsim::Input::Delivered) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << what << " was not delivered: " << InputText(input);
}

}  // namespace

const char* InputText(velsim::Input input) {
  switch (input) {
    case velsim::Input::Delivered: return "delivered";
    case velsim::Input::Disabled: return "the widget is disabled";
    case velsim::Input::Blocked: return "a message window blocks all input";
    case velsim::Input::Invalid: return "the input names nothing there";
  }
  return "unknown";
}

::testing::AssertionResult ChooseTarget(VELDialog& panel, const std::string& directory, int testResult) {
  velsim::FixDirectoryTest(directory, testResult);
  if (auto pressed = Took(PanelUser(panel).Press(kBrowseButton), "the press of Browse"); !pressed) return pressed;
  if (!velsim::User::ChooseDirectory(directory)) return ::testing::AssertionFailure() << "no directory box opened";
  return Took(velsim::User::Confirm(), "OK in the directory box");
}

::testing::AssertionResult AddFiles(VELDialog& panel, const std::vector<std::string>& paths) {
  if (auto pressed = Took(PanelUser(panel).Press(kAddButton), "the press of Add"); !pressed) return pressed;
  if (!velsim::User::ChooseFiles(paths)) return ::testing::AssertionFailure() << "no file box opened";
  return Took(velsim::User::Confirm(), "OK in the file box");
}

::testing::AssertionResult CancelPastTheMessage() {
  return Took(velsim::User::CancelPastTheMessage(), "Cancel past the message window");
}

::testing::AssertionResult PressPastTheMessage(VELDialog& panel, const char* button) {
  return Took(velsim::User(panel).PressPastTheMessage(button), "the press past the message window");
}

}  // namespace quondix::test
