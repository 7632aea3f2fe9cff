// The control surface's actions on widgets found by name and kind, on a tree of the
// toolkit's own widgets that no panel made.
// SPDX-License-Identifier: Apache-2.0
#include <memory>
#include <stdexcept>

#include "PanelFixture.h"
#include "VELDlgCombo.h"
#include "VELDlgDialog.h"
#include "VELDlgEditor.h"

namespace quondix::test {
namespace {

using velsim::Input;

// The base class opens the session before the members here are made, so the widgets are created
// within it. The constructor then fills the combo with two lines, at positions 0 and 1.
class UserTest : public SessionTest {
protected:
  UserTest() {
    combo->SetLine("first", -1, 0);
    combo->SetLine("second", -1, 0);
  }
  // The window must go first, since the base class checks that no widget is alive. After the
  // reset, window, editor and combo refer to destroyed objects.
  void TearDown() override {
    owner.reset();
    SessionTest::TearDown();
  }

  // The order of these members matters: window refers to what owner holds, and the editor and the
  // combo take window as their parent.
  std::unique_ptr<VELDlgDialog> owner = std::make_unique<VELDlgDialog>(nullptr, VELString("Window"), 0);
  VELDlgDialog& window = *owner;
  VELDlgEditor* editor = new VELDlgEditor(&window, VELString("Edit"), 0);  // the window's children go with it
  VELDlgCombo* combo = new VELDlgCombo(&window, VELString("Choice"), 0);
};

TEST_F(UserTest, TypingReplacesTheEditorsTextAndEmptiesTheSelectionAtItsEnd) {
  editor->SetText("old text", 0);
  // Only "old" is selected, so the result shows that typing replaces the whole text and not just
  // the selection.
  editor->SetSelection(0, 3);
  EXPECT_EQ(velsim::User(window).Type("Edit", "näher"), Input::Delivered);
  const velsim::EditorView view = *velsim::Describe(*editor).editor;
  EXPECT_EQ(view.text, "näher");
  // The word has five characters but six bytes in UTF-8, so 5 shows that positions count
  // characters.
  EXPECT_EQ(view.selectionFrom, 5);
  EXPECT_EQ(view.selectionTo, 5);
}

TEST_F(UserTest, ADisabledEditorTakesNoTyping) {
  editor->SetText("kept", 0);
  editor->SetSensitivity(velsim::kDisabled);
  EXPECT_EQ(velsim::User(window).Type("Edit", "lost"), Input::Disabled);
  EXPECT_EQ(velsim::Describe(*editor).editor->text, "kept");
}

TEST_F(UserTest, ALineIsChosenByItsTextOrItsPosition) {
  velsim::User user(window);
  EXPECT_EQ(user.ChooseLine("Choice", "second"), Input::Delivered);
  EXPECT_EQ(combo->GetSelect(), 1);
  EXPECT_EQ(user.ChooseLine("Choice", 0), Input::Delivered);
  EXPECT_EQ(combo->GetSelect(), 0);
  // An unknown text and the position 2, one past the last line, are both refused, and the earlier
  // choice stays.
  EXPECT_EQ(user.ChooseLine("Choice", "third"), Input::Invalid);
  EXPECT_EQ(user.ChooseLine("Choice", 2), Input::Invalid);
  EXPECT_EQ(combo->GetSelect(), 0);
}

// These are mistakes in the test's own call, so they throw; input that a widget merely does not
// take comes back as an Input value.
TEST_F(UserTest, AMissingNameOrAWidgetOfAnotherKindIsRefusedWithItsReason) {
  velsim::User user(window);
  EXPECT_THROW(user.Type("Missing", "text"), std::runtime_error);
  EXPECT_THROW(user.Press("Edit"), std::runtime_error);
  EXPECT_THROW(user.SelectRows("Choice", {0}), std::runtime_error);
}

}  // namespace
}  // namespace quondix::test
