// The standard fixture's checks and user shortcuts.
// SPDX-License-Identifier: Apache-2.0
#include "PanelFixture.h"

#include "BoxChecks.h"

namespace quondix::test {

namespace {

// What became of a piece of input, in words, for a failure message.
const char* InputText(velsim::Input input) {
  // Without a default branch a compiler can warn when Input gains a value that has no text here;
  // the return below covers a value outside the list.
  switch (input) {
    case velsim::Input::Delivered: return "delivered";
    case velsim::Input::Disabled: return "the widget is disabled";
    case velsim::Input::Blocked: return "a message window blocks all input";
    case velsim::Input::Invalid: return "the input names nothing there";
  }
  return "unknown";
}

}  // namespace

::testing::AssertionResult NothingLeftAlive() {
  // The first condition that does not hold gives the message. A fixture that owns widgets must
  // destroy them before SessionTest::TearDown runs this, as PanelTest does with its panel.
  if (velsim::PendingDestructions() != 0)
    return ::testing::AssertionFailure() << "a delayed destruction is still pending";
  if (velsim::ModalShown()) return ::testing::AssertionFailure() << "a message window is still shown";
  if (velsim::LiveDialogs() != 0)
    return ::testing::AssertionFailure() << velsim::LiveDialogs() << " widgets outlived their panel";
  return EveryBoxGone();
}

::testing::AssertionResult Delivered(velsim::Input input, const std::string& what) {
  if (input == velsim::Input::Delivered) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << what << " was not delivered: " << InputText(input);
}

::testing::AssertionResult ChooseTarget(VELDialog& panel, const std::string& directory, int testResult) {
  // The answer of the directory test is set before any input, so it is in place whenever the panel
  // asks for it. Each step returns on failure, so OK is pressed only in a box where the directory
  // was chosen.
  velsim::FixDirectoryTest(directory, testResult);
  QUONDIX_RETURN_IF_FAILED(Delivered(PanelUser(panel).Press(kBrowseButton), "the press of Browse"));
  if (!velsim::User::ChooseDirectory(directory))
    return ::testing::AssertionFailure() << "the press of Browse opened no directory box";
  return Delivered(velsim::User::Confirm(), "OK in the directory box");
}

::testing::AssertionResult AddFiles(VELDialog& panel, const std::vector<std::string>& paths) {
  // A disabled or blocked Add button ends the helper here with that reason, before it looks for a
  // box that could not have opened.
  QUONDIX_RETURN_IF_FAILED(Delivered(PanelUser(panel).Press(kAddButton), "the press of Add"));
  if (!velsim::User::ChooseFiles(paths)) return ::testing::AssertionFailure() << "the press of Add opened no file box";
  return Delivered(velsim::User::Confirm(), "OK in the file box");
}

}  // namespace quondix::test
