// The target directory: the browse button's box, the directory test and its messages,
// and the box's life from the press to its OK, its Cancel or the panel's end.
// SPDX-License-Identifier: Apache-2.0
#include <algorithm>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "BoxChecks.h"
#include "CallText.h"
#include "PanelFixture.h"
#include "TempDirectory.h"
#include "velsim/records/StringAccess.h"

namespace quondix::test {
namespace {

using velsim::Input;

// The panel is fresh, so no directory has been accepted yet. The record shows what the box was
// made with and the journal how the service was asked for it, so a wrong argument shows up on both
// sides.
TEST_F(PanelTest, FirstBoxIsMadeAndShownWithNoStartingDirectory) {
  ASSERT_EQ(User().Press(kBrowseButton), Input::Delivered);
  ASSERT_EQ(velsim::Boxes().size(), 1u);
  const velsim::BoxRecord& box = LastBox();
  EXPECT_EQ(box.name, kDirectoryBox);
  EXPECT_EQ(box.style, 0x12000200u);
  EXPECT_EQ(box.parent, kInnerFrame);
  // An optional without a value, not an empty path: it matches the null that the journal shows as
  // the last argument.
  EXPECT_FALSE(box.startDirectory);
  EXPECT_TRUE(box.visible);
  EXPECT_EQ(box.shown, 1);
  // The journal writes the style in decimal: 301990400 is the 0x12000200 checked above. The whole
  // list is compared, so a second call to the service would fail here too.
  EXPECT_EQ(JournalTexts(velsim::TheJournal(), "VELFileMenuMethods::"),
            (std::vector<std::string>{"CreateCurrentDocEnvDialogBox(OptionsFrame, _BrowseDir, 301990400, null)"}));
}

TEST_F(PanelTest, CancelClosesTheBoxAndChangesNothing) {
  // A target is accepted first, so that a target kept by the Cancel can be told from one that was
  // never set.
  ASSERT_TRUE(ChooseTarget("/srv/out"));
  ASSERT_EQ(User().Press(kBrowseButton), Input::Delivered);
  ASSERT_TRUE(velsim::User::ChooseDirectory("/srv/other"));
  ASSERT_EQ(velsim::User::Cancel(), Input::Delivered);
  // This has to come before NextBoxStarts, which opens and cancels a box of its own: after it,
  // LastBox() is that newer box.
  EXPECT_TRUE(ClosedInOrder(LastBox()));
  EXPECT_EQ(View(kTargetEditor).editor->text, "/srv/out");
  EXPECT_TRUE(velsim::Messages().empty());
  EXPECT_TRUE(NextBoxStarts(User(), kBrowseButton, "/srv/out"));
}

TEST_F(PanelTest, CancelOfTheFirstBoxLeavesNoTarget) {
  ASSERT_EQ(User().Press(kBrowseButton), Input::Delivered);
  ASSERT_EQ(velsim::User::Cancel(), Input::Delivered);
  EXPECT_TRUE(NextBoxStarts(User(), kBrowseButton, std::nullopt));
  // The cancelled box must not have stored anything as a target, and adding a file shows it: an
  // accepted target would give the file a row.
  ASSERT_TRUE(AddFiles({"/in/a.VELPart"}));
  EXPECT_TRUE(Rows().empty()) << "no target directory, so no row";
}

TEST_F(PanelTest, UsableDirectoryFillsTheEditorAndBecomesTheTarget) {
  ASSERT_TRUE(ChooseTarget("/srv/out"));
  EXPECT_EQ(View(kTargetEditor).editor->text, "/srv/out");
  EXPECT_TRUE(velsim::Messages().empty());
  // The box's whole life in calls: 2 shows it, 4 hides it, and the OK reads the directory while
  // the box still exists. The list is compared before NextBoxStarts, whose own box would add calls
  // of the same prefix.
  EXPECT_EQ(JournalTexts(velsim::TheJournal(), "VELIFmuDialogBox::"),
            (std::vector<std::string>{"SetVisibility(_BrowseDir, 2)", "GetCurrentDirectory(_BrowseDir, /srv/out)",
                                      "GetCurrentDirectory(_BrowseDir, /srv/out)", "SetVisibility(_BrowseDir, 4)",
                                      "Dismiss(_BrowseDir)", "Release(_BrowseDir)"}));
  EXPECT_TRUE(ClosedInOrder(LastBox()));
  EXPECT_TRUE(NextBoxStarts(User(), kBrowseButton, "/srv/out"));
  ASSERT_TRUE(AddFiles({"/in/a.VELPart"}));
  // Asserted rather than expected, because the next line indexes the first row; its column 2 holds
  // the target directory.
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_EQ(Rows()[0][2], "/srv/out");
}

// One case of the parameterised test: the result that the directory test is made to give, and the
// full text the user must then see.
struct Rejection {
  // Becomes the last part of the test's name, where GoogleTest takes only letters, digits and
  // underscores; hence MinusOne for -1.
  const char* name;
  int result;
  const char* message;
};

// A result of the test that names no known fault still refuses the directory.
constexpr const char* kUnusable = "This directory cannot be used as the target directory. Choose another directory.";

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Rejection. Without it a failure would print the struct's raw bytes, pointers included.
void PrintTo(const Rejection& rejection, std::ostream* out) { *out << "result " << rejection.result; }

// PanelTest already brings the GoogleTest base class, so only the parameter's interface is added;
// TestWithParam would bring that base a second time.
class RejectedDirectory : public PanelTest, public ::testing::WithParamInterface<Rejection> {};

// A rejected directory is reported, selects the editor's text and leaves it as it was,
// and does not become the target: the last accepted one stays.
TEST_P(RejectedDirectory, IsReportedAndLeavesTheLastAcceptedTarget) {
  ASSERT_TRUE(ChooseTarget("/srv/good"));
  // The second argument fixes the result of the directory test, so the path need not exist. The
  // call succeeds although the directory is refused: it tells whether the choice was carried
  // through, not whether the panel accepted it.
  ASSERT_TRUE(ChooseTarget("/srv/bad", GetParam().result));

  const auto& messages = velsim::Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].window, kTargetRefusedMessage);
  EXPECT_EQ(messages[0].title, "Target directory not usable");
  EXPECT_EQ(messages[0].text, GetParam().message);
  const velsim::EditorView editor = *View(kTargetEditor).editor;
  EXPECT_EQ(editor.text, "/srv/good");
  EXPECT_EQ(editor.selectionFrom, 0);
  // "/srv/good" has 9 characters, so 0 to 9 selects the whole text, ready to be replaced.
  EXPECT_EQ(editor.selectionTo, 9);
  EXPECT_TRUE(ClosedInOrder(LastBox()));

  EXPECT_TRUE(NextBoxStarts(User(), kBrowseButton, "/srv/good"));
  ASSERT_TRUE(AddFiles({"/in/a.VELPart"}));
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_EQ(Rows()[0][2], "/srv/good");
}

INSTANTIATE_TEST_SUITE_P(
    EveryResult, RejectedDirectory,
    ::testing::Values(
        Rejection{"NotADirectory", 1, "This path is not a directory. Choose a directory as the target."},
        Rejection{"NotWritable", 2, "You may not write to this directory. Choose a directory you can write to."},
        Rejection{"Missing", 3, "This directory does not exist. Choose an existing directory, or create it first."},
        Rejection{"Four", 4, kUnusable}, Rejection{"MinusOne", -1, kUnusable},
        Rejection{"Largest", 0x7fffffff, kUnusable}),
    [](const ::testing::TestParamInfo<Rejection>& info) { return std::string(info.param.name); });

TEST_F(PanelTest, RejectedFirstDirectoryLeavesNoTarget) {
  ASSERT_TRUE(ChooseTarget("/srv/missing", 3));
  const velsim::EditorView editor = *View(kTargetEditor).editor;
  EXPECT_EQ(editor.text, "");
  EXPECT_EQ(editor.selectionFrom, 0);
  // Selecting all of an empty editor gives 0 to 0, the counterpart of the 0 to 9 for "/srv/good".
  EXPECT_EQ(editor.selectionTo, 0);
  EXPECT_TRUE(NextBoxStarts(User(), kBrowseButton, std::nullopt));
  ASSERT_TRUE(AddFiles({"/in/a.VELPart"}));
  EXPECT_TRUE(Rows().empty());
  // The first message refused the directory; the second comes from adding a file while there is no
  // target.
  ASSERT_EQ(velsim::Messages().size(), 2u);
  EXPECT_EQ(velsim::Messages()[1].window, kNoTargetMessage);
}

TEST_F(PanelTest, DirectoryTestLooksAtTheDisk) {
  TempDirectory temp;
  // The stream is a temporary, destroyed at the end of this statement, so the file is written and
  // closed before the panel looks at it.
  std::ofstream(temp.Path() / "file.txt") << "not a directory";
  // The accepted directory comes first: the two refusals after it must leave it in the editor,
  // which the last check of the test relies on.
  const struct {
    std::string path;
    const char* window;  // null: accepted
  } cases[] = {{temp.Text(), nullptr},
               {temp.Text("file.txt"), kTargetRefusedMessage},
               {temp.Text("missing"), kTargetRefusedMessage}};
  // No result is fixed for these paths, unlike in the other tests, so the answer comes from what
  // is on the disk.
  for (const auto& [path, window] : cases) {
    SCOPED_TRACE(path);
    // Messages add up over the session, so each step compares with the count before it: a null
    // window adds none, a refusal adds one.
    const std::size_t before = velsim::Messages().size();
    ASSERT_EQ(User().Press(kBrowseButton), Input::Delivered);
    ASSERT_TRUE(velsim::User::ChooseDirectory(path));
    ASSERT_EQ(velsim::User::Confirm(), Input::Delivered);
    EXPECT_EQ(velsim::Messages().size(), before + (window ? 1 : 0));
  }
  const auto& messages = velsim::Messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].text, "This path is not a directory. Choose a directory as the target.");
  EXPECT_EQ(messages[1].text, "This directory does not exist. Choose an existing directory, or create it first.");
  EXPECT_EQ(View(kTargetEditor).editor->text, temp.Text());
}

TEST_F(PanelTest, OnlyOneDirectoryBoxAtATime) {
  ASSERT_EQ(User().Press(kBrowseButton), Input::Delivered);
  // Delivered says only that the button took the press; that no second box came of it is checked
  // by the count below.
  ASSERT_EQ(User().Press(kBrowseButton), Input::Delivered);
  ASSERT_EQ(velsim::Boxes().size(), 1u) << "a press while the box is open does nothing";
  ASSERT_TRUE(velsim::User::ChooseDirectory("/srv/out"));
  // Fixed before the OK, which is when the directory is tested; 0 accepts it.
  velsim::FixDirectoryTest("/srv/out", 0);
  ASSERT_EQ(velsim::User::Confirm(), Input::Delivered);
  EXPECT_TRUE(ClosedInOrder(LastBox()));
  EXPECT_EQ(View(kTargetEditor).editor->text, "/srv/out");
  EXPECT_TRUE(NextBoxStarts(User(), kBrowseButton, "/srv/out"));
  // The second box is the one NextBoxStarts opened: once the first is closed, the button works
  // again.
  EXPECT_EQ(velsim::Boxes().size(), 2u);
}

TEST_F(PanelTest, MessageBlocksAllOtherInputUntilClosed) {
  std::vector<Input> during;
  std::string parent;
  velsim::WhileMessageShown([&](const velsim::ShownMessage&) {
    if (const VELDialog* window = velsim::FindNamed(*panel, kTargetRefusedMessage))
      parent = velsim::TextOf(velsim::Parent(*window)->GetName());
    during = {User().Press(kBrowseButton), User().Press(kAddButton), User().ChooseFormat(3),
              User().SelectRows({}),       velsim::User::Cancel(),   velsim::User::Confirm()};
    EXPECT_EQ(LastBox().dismissed, 0) << "the box stays open while its message is shown";
  });
  ASSERT_TRUE(ChooseTarget("/srv/missing", 3));
  EXPECT_EQ(during, std::vector<Input>(6, Input::Blocked));
  EXPECT_EQ(parent, kInnerFrame);
  EXPECT_EQ(velsim::Messages().size(), 1u);
  ASSERT_EQ(velsim::Boxes().size(), 1u);
  EXPECT_TRUE(ClosedInOrder(LastBox()));
  EXPECT_EQ(velsim::CountNamed(*panel, kTargetRefusedMessage), 0u) << "the window is destroyed once the event is over";
}

// Were a Cancel let through while the message is shown, it would close the box, and the
// OK handler, once the message returns, must leave the box alone.
TEST_F(PanelTest, CancelLetPastTheMessageClosesTheBoxOnce) {
  std::vector<Input> cancels;
  velsim::WhileMessageShown(
      [&](const velsim::ShownMessage&) { cancels.push_back(velsim::User::CancelPastTheMessage()); });
  ASSERT_TRUE(ChooseTarget("/srv/good"));
  ASSERT_TRUE(ChooseTarget("/srv/missing", 3));
  // One entry also shows that the callback ran once: it is set before both choices, but the
  // accepted one shows no message.
  ASSERT_EQ(cancels, std::vector<Input>{Input::Delivered}) << "a Cancel during the message";
  ASSERT_EQ(velsim::Messages().size(), 1u);
  // Closed wants exactly one Dismiss and one Release, so an OK handler that closed the box again
  // after the Cancel would fail here.
  EXPECT_TRUE(ClosedInOrder(LastBox()));
  EXPECT_TRUE(NextBoxStarts(User(), kBrowseButton, "/srv/good"));
}

// Were a Cancel and a new press let through while the message is shown, the new box is
// the panel's: the first box's OK, once its message returns, leaves it open for its own OK.
TEST_F(PanelTest, OkAfterTheMessageLeavesTheBoxOpenedMeanwhile) {
  ASSERT_TRUE(ChooseTarget("/srv/good"));
  std::vector<Input> during;
  velsim::WhileMessageShown([&](const velsim::ShownMessage&) {
    during.push_back(velsim::User::CancelPastTheMessage());
    during.push_back(User().PressPastTheMessage(kBrowseButton));
  });
  ASSERT_TRUE(ChooseTarget("/srv/missing", 3));
  // An empty callback replaces the one above, so that a further message would not cancel and press
  // once more.
  velsim::WhileMessageShown({});
  ASSERT_EQ(during, std::vector<Input>(2, Input::Delivered)) << "a Cancel and a press during the message";
  // In order of making: the box for /srv/good, the one cancelled during its message, and the one
  // opened meanwhile.
  ASSERT_EQ(velsim::Boxes().size(), 3u);
  // Works although a newer box has the same name: that one has no Dismiss in the journal yet, so
  // the latest Dismiss is still this box's.
  EXPECT_TRUE(ClosedInOrder(*velsim::Boxes()[1]));
  const velsim::BoxRecord& second = LastBox();
  ASSERT_TRUE(second.IsOpen()) << "the box opened during the message is still open";
  // The refused directory has left no trace: the box opened during its message starts in the last
  // accepted one.
  EXPECT_EQ(second.startDirectory, "/srv/good");
  ASSERT_TRUE(velsim::User::ChooseDirectory("/srv/new"));
  velsim::FixDirectoryTest("/srv/new", 0);
  ASSERT_EQ(velsim::User::Confirm(), Input::Delivered);
  EXPECT_TRUE(ClosedInOrder(second));
  EXPECT_EQ(View(kTargetEditor).editor->text, "/srv/new");
}

TEST_F(PanelTest, EachPanelsBoxActsOnThatPanel) {
  PanelPtr other = MakePanel("Other");
  // The other panel's box is opened first and stays open while this panel opens and confirms its
  // own.
  ASSERT_EQ(velsim::User(*other).Press(kBrowseButton), Input::Delivered);
  ASSERT_TRUE(ChooseTarget("/srv/mine"));
  EXPECT_EQ(View(kTargetEditor).editor->text, "/srv/mine");
  EXPECT_EQ(velsim::Describe(velsim::Find(*other, kTargetEditor)).editor->text, "");
  // These calls name no panel and act on the open box. This panel's box is closed by now, so the
  // one left belongs to the other panel.
  ASSERT_TRUE(velsim::User::ChooseDirectory("/srv/theirs"));
  velsim::FixDirectoryTest("/srv/theirs", 0);
  ASSERT_EQ(velsim::User::Confirm(), Input::Delivered);
  EXPECT_EQ(velsim::Describe(velsim::Find(*other, kTargetEditor)).editor->text, "/srv/theirs");
  EXPECT_EQ(View(kTargetEditor).editor->text, "/srv/mine");
}

TEST_F(PanelTest, MessageWindowThatCannotBeMadeShowsNothingAndTheBoxStillCloses) {
  ASSERT_TRUE(ChooseTarget("/srv/good"));
  ASSERT_EQ(User().Press(kBrowseButton), Input::Delivered);
  ASSERT_TRUE(velsim::User::ChooseDirectory("/srv/missing"));
  velsim::FixDirectoryTest("/srv/missing", 3);
  // Armed just before the OK, so that the first allocation to fail is the message window's; armed
  // earlier, it would hit the making of the box. Once lets later allocations through, which the
  // box of NextBoxStarts needs.
  velsim::Allocations().Arm(1, velsim::AllocationFaults::Mode::Once);
  ASSERT_EQ(velsim::User::Confirm(), Input::Delivered);
  // Shows that the failure really struck; without it, an empty message list could have another
  // cause.
  EXPECT_TRUE(velsim::Allocations().Reached());
  EXPECT_TRUE(velsim::Messages().empty());
  // The rest of the refusal still takes place: all 9 characters of "/srv/good" are selected.
  EXPECT_EQ(View(kTargetEditor).editor->selectionTo, 9);
  EXPECT_TRUE(ClosedInOrder(LastBox()));
  EXPECT_TRUE(NextBoxStarts(User(), kBrowseButton, "/srv/good"));
}

// The button has no effect when the service makes no box.
::testing::AssertionResult NoBoxOpens(velsim::User user, const char* button) {
  QUONDIX_RETURN_IF_FAILED(Delivered(user.Press(button), std::string("the press of ") + button));
  if (velsim::User::OpenBox()) return ::testing::AssertionFailure() << "the press of " << button << " opened a box";
  // 5 is the count with one panel and no open box. The number is absolute, so this check suits
  // only a session in that state.
  if (velsim::Registrations() != 5u)
    return ::testing::AssertionFailure() << "the press of " << button << " registered a handler for a box";
  return ::testing::AssertionSuccess();
}

constexpr const char* kBoxButtons[] = {kBrowseButton, kAddButton};

TEST_F(PanelTest, NoBoxFromTheServiceMeansNoEffect) {
  // With S_OK the service reports success and still hands over no box, so the panel cannot go by
  // the result alone.
  for (const HRESULT refusal : {E_FAIL, S_OK}) {
    SCOPED_TRACE(refusal);
    velsim::RefuseBoxes(refusal);
    for (const char* button : kBoxButtons) EXPECT_TRUE(NoBoxOpens(User(), button));
  }
  // Ends the refusal; otherwise the presses below would never get as far as the allocations.
  velsim::RefuseBoxes(std::nullopt);
  for (const std::uint64_t allocation : {1, 2}) {  // the box, then its dialog
    SCOPED_TRACE(allocation);
    for (const char* button : kBoxButtons) {
      // Armed anew for each press, since Once is used up by a single failure.
      velsim::Allocations().Arm(allocation, velsim::AllocationFaults::Mode::Once);
      EXPECT_TRUE(NoBoxOpens(User(), button));
      EXPECT_TRUE(velsim::Allocations().Reached());
    }
  }
  // After all the failed presses the button must still open a box and set a target.
  ASSERT_TRUE(ChooseTarget("/srv/out"));
  EXPECT_EQ(View(kTargetEditor).editor->text, "/srv/out");
}

TEST_F(PanelTest, DestroyingThePanelEndsTheBoxesStillOpen) {
  ASSERT_EQ(User().Press(kBrowseButton), Input::Delivered);
  ASSERT_EQ(User().Press(kAddButton), Input::Delivered);
  ASSERT_EQ(velsim::Boxes().size(), 2u);
  panel.reset();
  // The records outlive the panel and its boxes, so they can be read after the reset; they stand
  // in the order of the two presses.
  const velsim::BoxRecord& directoryBox = *velsim::Boxes()[0];
  const velsim::BoxRecord& fileBox = *velsim::Boxes()[1];
  EXPECT_TRUE(ClosedInOrder(directoryBox));
  EXPECT_TRUE(Closed(fileBox)) << "the file box is closed unhidden";
}

}  // namespace
}  // namespace quondix::test
