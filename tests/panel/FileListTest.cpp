// The file list: the Add button's box and its one filter, the rows it appends, the
// refusals, and removal with the Remove button following the selection.
// SPDX-License-Identifier: Apache-2.0
#include <string>
#include <vector>

#include "BoxChecks.h"
#include "ExpectedFilters.h"
#include "PanelFixture.h"

namespace quondix::test {
namespace {

using velsim::Input;
using RowTexts = std::vector<std::vector<std::string>>;

// The one filter the last box received, "pattern|description"; "" unless it got exactly one.
std::string FilterOf(const velsim::BoxRecord& box) {
  // A box with no filter or with several gives the empty text, so a comparison with an expected
  // filter fails instead of passing on the first of them.
  if (box.filters.size() != 1) return "";
  return box.filters[0].pattern + "|" + box.filters[0].description;
}

// Follows one press of the Add button up to the box on the screen, before any file is chosen.
TEST_F(PanelTest, FileBoxIsMadeAndShownWithTheOneFilterOfTheFormat) {
  ASSERT_EQ(User().ChooseFormat("STEP"), Input::Delivered);
  ASSERT_EQ(User().Press(kAddButton), Input::Delivered);
  ASSERT_EQ(velsim::Boxes().size(), 1u);
  const velsim::BoxRecord& box = LastBox();
  EXPECT_EQ(box.name, kFileBox);
  EXPECT_EQ(box.style, 0x2000200u);
  EXPECT_EQ(box.parent, kInnerFrame);
  EXPECT_EQ(FilterOf(box), kNative3D);
  // No files have been added on this panel yet, so it has no directory to offer and leaves the
  // start unset.
  EXPECT_FALSE(box.startDirectory);
  EXPECT_TRUE(box.visible);
  EXPECT_EQ(box.shown, 1);
}

// Each round selects a format, presses Add and reads the filter of the box just made. In the order
// of the combo's lines, the positions stand for KORAX, STEP, VELDrawing and IGES 2D, and -1 for no
// selection.
TEST_F(PanelTest, FilterFollowsTheFormatSelectedAtThePress) {
  // One position of each group and no selected line: the look-up's own test covers every position.
  const std::vector<std::pair<int, const char*>> cases = {
      {0, kIgesStep}, {3, kNative3D}, {4, kExchange2D}, {7, kNativeDrawing}, {-1, kNativeDrawing}};
  for (const auto& [position, filter] : cases) {
    SCOPED_TRACE(position);
    ASSERT_EQ(User().ChooseFormat(position), Input::Delivered);
    ASSERT_EQ(User().Press(kAddButton), Input::Delivered);
    EXPECT_EQ(FilterOf(LastBox()), filter);
    // The box must be closed before the next round: while one is open, another press makes no new
    // box and LastBox would still show the old filter.
    ASSERT_EQ(velsim::User::Cancel(), Input::Delivered);
  }
}

TEST_F(PanelTest, RoadOfOneJobUpToTheRows) {
  ASSERT_TRUE(ChooseTarget(R"(D:\out)"));
  ASSERT_EQ(User().ChooseFormat("STEP"), Input::Delivered);
  ASSERT_TRUE(AddFiles({R"(C:\parts\bracket.VELPart)", R"(C:\parts\hinge.VELPart)", R"(C:\parts\lid.VELPart)"}));
  EXPECT_EQ(FilterOf(LastBox()), kNative3D);
  EXPECT_EQ(Rows(), (RowTexts{{"bracket.VELPart", R"(C:\parts)", R"(D:\out)", "STEP"},
                              {"hinge.VELPart", R"(C:\parts)", R"(D:\out)", "STEP"},
                              {"lid.VELPart", R"(C:\parts)", R"(D:\out)", "STEP"}}));
  EXPECT_TRUE(Closed(LastBox()));
  EXPECT_TRUE(NextBoxStarts(User(), kAddButton, R"(C:\parts)"));
}

TEST_F(PanelTest, RowsKeepWhatTheyGotAndDuplicatesStay) {
  ASSERT_TRUE(ChooseTarget("/out/one"));
  ASSERT_EQ(User().ChooseFormat("STEP"), Input::Delivered);
  ASSERT_TRUE(AddFiles({"/a/one.VELPart", "/b/two.VELPart", "/a/one.VELPart"}));
  ASSERT_TRUE(ChooseTarget("/out/two"));
  ASSERT_EQ(User().ChooseFormat("DXF"), Input::Delivered);
  ASSERT_TRUE(AddFiles({"/a/one.VELPart"}));
  EXPECT_EQ(Rows(), (RowTexts{{"one.VELPart", "/a", "/out/one", "STEP"},
                              {"two.VELPart", "/b", "/out/one", "STEP"},
                              {"one.VELPart", "/a", "/out/one", "STEP"},
                              {"one.VELPart", "/a", "/out/two", "DXF"}}));
}

// The format is read at two moments. The filter is set when the box is made, the label when it is
// confirmed, so a format changed in between gives a row labelled DXF from a box that still filters
// for STEP.
TEST_F(PanelTest, LabelIsTheFormatAtTheOkAndTheFilterTheFormatAtThePress) {
  ASSERT_TRUE(ChooseTarget("/out"));
  ASSERT_EQ(User().ChooseFormat("STEP"), Input::Delivered);
  ASSERT_EQ(User().Press(kAddButton), Input::Delivered);
  ASSERT_EQ(User().ChooseFormat("DXF"), Input::Delivered);
  ASSERT_TRUE(velsim::User::ChooseFiles({"/a/one.VELPart"}));
  ASSERT_EQ(velsim::User::Confirm(), Input::Delivered);
  EXPECT_EQ(FilterOf(LastBox()), kNative3D);
  EXPECT_EQ(Rows(), (RowTexts{{"one.VELPart", "/a", "/out", "DXF"}}));
}

TEST_F(PanelTest, NoSelectedLineGivesTheDrawingFilterAndAnEmptyLabel) {
  ASSERT_TRUE(ChooseTarget("/out"));
  // Position -1 clears the selection. The add still goes through, and the row gets an empty label
  // instead of being refused.
  ASSERT_EQ(User().ChooseFormat(-1), Input::Delivered);
  ASSERT_TRUE(AddFiles({"/a/plan.VELDrawing"}));
  EXPECT_EQ(FilterOf(LastBox()), kNativeDrawing);
  EXPECT_EQ(Rows(), (RowTexts{{"plan.VELDrawing", "/a", "/out", ""}}));
}

// The target is tested at the OK, not at the press, so the box opens and takes files before the
// refusal. One message appears however the files were chosen, no row is added and the box is
// closed.
TEST_F(PanelTest, OkWithoutTargetIsRefusedWithOneMessage) {
  ASSERT_TRUE(AddFiles({"/a/one.VELPart"}));
  ASSERT_EQ(velsim::Messages().size(), 1u);
  EXPECT_EQ(velsim::Messages()[0].window, kNoTargetMessage);
  EXPECT_EQ(velsim::Messages()[0].title, "No target directory");
  EXPECT_EQ(velsim::Messages()[0].text,
            "No target directory is set. Choose one with the browse button, then add the files again.");
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(Closed(LastBox()));
  // The refused file lay in "/a", but a refusal for want of a target does not record it: the next
  // box has no starting directory.
  EXPECT_TRUE(NextBoxStarts(User(), kAddButton, std::nullopt)) << "the last input directory is kept";
}

TEST_F(PanelTest, OkWithoutTargetClosesTheBoxEvenWhenNoMessageWindowCanBeMade) {
  ASSERT_EQ(User().Press(kAddButton), Input::Delivered);
  ASSERT_TRUE(velsim::User::ChooseFiles({"/a/one.VELPart"}));
  // Armed after the files are chosen and right before the OK, so the first allocation counted is
  // the one the OK handler needs for its message window.
  velsim::Allocations().Arm(1, velsim::AllocationFaults::Mode::Once);
  ASSERT_EQ(velsim::User::Confirm(), Input::Delivered);
  EXPECT_TRUE(velsim::Allocations().Reached());
  EXPECT_TRUE(velsim::Messages().empty());
  EXPECT_TRUE(Rows().empty());
  // Closing the box must not depend on the message having been made, or the user would be left
  // with an open box and no explanation.
  EXPECT_TRUE(Closed(LastBox()));
}

TEST_F(PanelTest, CancelAddsNothingAndKeepsTheStart) {
  ASSERT_TRUE(ChooseTarget("/out"));
  ASSERT_TRUE(AddFiles({"/a/one.VELPart"}));
  ASSERT_EQ(User().Press(kAddButton), Input::Delivered);
  // Files from another directory are chosen before the Cancel, so a handler that took over the
  // box's directory anyway would start the next box in "/b".
  ASSERT_TRUE(velsim::User::ChooseFiles({"/b/two.VELPart"}));
  ASSERT_EQ(velsim::User::Cancel(), Input::Delivered);
  EXPECT_TRUE(Closed(LastBox()));
  EXPECT_EQ(Rows().size(), 1u);
  EXPECT_TRUE(NextBoxStarts(User(), kAddButton, "/a"));
}

// An OK with an empty choice is not an error: no row and no message. It differs from Cancel in
// that the directory the box stood in is still remembered.
TEST_F(PanelTest, OkWithNoFileAddsNothingAndTakesTheBoxsDirectory) {
  ASSERT_TRUE(ChooseTarget("/out"));
  ASSERT_EQ(User().Press(kAddButton), Input::Delivered);
  ASSERT_TRUE(velsim::User::ChooseFiles("/elsewhere", {}));
  ASSERT_EQ(velsim::User::Confirm(), Input::Delivered);
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(velsim::Messages().empty());
  EXPECT_TRUE(Closed(LastBox()));
  EXPECT_TRUE(NextBoxStarts(User(), kAddButton, "/elsewhere"));
}

TEST_F(PanelTest, PathsThatDoNotFitAreRefusedWithOneMessageAndTheOthersAdded) {
  // The split fills each part up to 256 bytes and the terminating zero.
  const std::string fittingDir = std::string("/").append(255, 'd');
  const std::string longDir = std::string("/").append(256, 'd');
  const std::string fittingName = std::string(252, 'n').append(".igs");
  const std::string longName = std::string(253, 'n').append(".igs");
  std::string wideName;  // 128 two-byte characters: 256 bytes
  for (int i = 0; i < 128; ++i) wideName += "\xC3\xA9";
  const std::vector<std::string> chosen = {"/a/first.igs",      fittingDir + "/f.igs", longDir + "/f.igs",
                                           "/a/" + fittingName, "/a/" + longName,      "/a/" + wideName,
                                           "/a/last.igs"};
  ASSERT_TRUE(ChooseTarget("/out"));
  ASSERT_EQ(User().ChooseFormat("IGES 3D"), Input::Delivered);
  ASSERT_TRUE(AddFiles(chosen));

  EXPECT_EQ(Rows(), (RowTexts{{"first.igs", "/a", "/out", "IGES 3D"},
                              {"f.igs", fittingDir, "/out", "IGES 3D"},
                              {fittingName, "/a", "/out", "IGES 3D"},
                              {wideName, "/a", "/out", "IGES 3D"},
                              {"last.igs", "/a", "/out", "IGES 3D"}}));
  ASSERT_EQ(velsim::Messages().size(), 1u);
  EXPECT_EQ(velsim::Messages()[0].window, kPathsRefusedMessage);
  EXPECT_EQ(velsim::Messages()[0].title, "Files not added");
  EXPECT_EQ(velsim::Messages()[0].text,
            "These files were not added: the name of the file or of its directory is too long for a batch job. "
            "Move or rename them, then add them again:\n" +
                longDir + "/f.igs\n/a/" + longName);
  EXPECT_TRUE(Closed(LastBox()));
  EXPECT_TRUE(NextBoxStarts(User(), kAddButton, "/a"));
}

TEST_F(PanelTest, NoTargetMessageBlocksOtherInputAndTheBoxClosesOnce) {
  std::vector<Input> during;
  // The callback runs while the message is up, and tries to cancel the box, to confirm it again
  // and to press Add. If any of these got through, the box could be closed twice or a second one
  // opened.
  velsim::WhileMessageShown([&](const velsim::ShownMessage&) {
    during = {velsim::User::Cancel(), velsim::User::Confirm(), User().Press(kAddButton)};
  });
  ASSERT_TRUE(AddFiles({"/a/one.VELPart"}));
  EXPECT_EQ(during, std::vector<Input>(3, Input::Blocked));
  ASSERT_EQ(velsim::Boxes().size(), 1u);
  EXPECT_TRUE(Closed(LastBox()));
}

// Were a Cancel let through while a message is shown, it would close the box, and the
// OK handler, once the message returns, must leave the box alone.
TEST_F(PanelTest, CancelLetPastEitherMessageClosesTheFileBoxOnce) {
  std::vector<Input> cancels;
  // CancelPastTheMessage gets round the blocking that the test above relies on, so the handler is
  // tried with a box that has gone by the time its message returns.
  velsim::WhileMessageShown(
      [&](const velsim::ShownMessage&) { cancels.push_back(velsim::User::CancelPastTheMessage()); });
  ASSERT_TRUE(AddFiles({"/a/one.VELPart"}));
  EXPECT_TRUE(Closed(LastBox()));
  ASSERT_TRUE(ChooseTarget("/out"));
  // The name of 300 bytes is over the limit and raises the second kind of message, while the file
  // after it still becomes a row.
  ASSERT_TRUE(AddFiles({"/a/" + std::string(300, 'n'), "/a/two.VELPart"}));
  ASSERT_EQ(cancels, std::vector<Input>(2, Input::Delivered)) << "a Cancel during each message";
  ASSERT_EQ(velsim::Messages().size(), 2u);
  EXPECT_EQ(velsim::Messages()[1].window, kPathsRefusedMessage);
  EXPECT_TRUE(Closed(LastBox()));
  // No format was chosen in this test, so the label is that of the combo's first line.
  EXPECT_EQ(Rows(), (RowTexts{{"two.VELPart", "/a", "/out", "KORAX"}}));
}

// Were a Cancel and a new press let through while either message is shown, the new box
// is the panel's: the first box's OK, once its message returns, leaves it open.
TEST_F(PanelTest, OkAfterEitherMessageLeavesTheFileBoxOpenedMeanwhile) {
  std::vector<Input> during;
  // During each message the current box is cancelled and Add is pressed, so the handler comes back
  // to a panel whose box is no longer the one it was called for.
  velsim::WhileMessageShown([&](const velsim::ShownMessage&) {
    during.push_back(velsim::User::CancelPastTheMessage());
    during.push_back(User().PressPastTheMessage(kAddButton));
  });
  ASSERT_TRUE(AddFiles({"/a/one.VELPart"}));
  ASSERT_TRUE(ChooseTarget("/out"));
  ASSERT_TRUE(AddFiles({"/a/" + std::string(300, 'n'), "/a/two.VELPart"}));
  // The callback is taken away before the checks, so that it cannot act again in the steps that
  // follow.
  velsim::WhileMessageShown({});
  ASSERT_EQ(during, std::vector<Input>(4, Input::Delivered)) << "a Cancel and a press during each message";
  ASSERT_EQ(velsim::Messages().size(), 2u);
  EXPECT_EQ(velsim::Messages()[1].window, kPathsRefusedMessage);
  // The first file box, the one opened during the first message (which then took the
  // files), the directory box, and the one opened during the second message.
  ASSERT_EQ(velsim::Boxes().size(), 4u);
  const velsim::BoxRecord& last = LastBox();
  ASSERT_TRUE(last.IsOpen()) << "the box opened during the message is still open";
  // This box was opened while the message was up and already starts in "/a", so the OK handler
  // records the directory before it shows the refusal. Moving that step after the message would
  // break this.
  EXPECT_EQ(last.startDirectory, "/a");
  ASSERT_TRUE(velsim::User::ChooseFiles({"/b/three.VELPart"}));
  ASSERT_EQ(velsim::User::Confirm(), Input::Delivered);
  EXPECT_TRUE(EveryBoxGone()) << "each box closed once";
  EXPECT_EQ(Rows(), (RowTexts{{"two.VELPart", "/a", "/out", "KORAX"}, {"three.VELPart", "/b", "/out", "KORAX"}}));
}

TEST_F(PanelTest, OnlyOneFileBoxAtATime) {
  ASSERT_TRUE(ChooseTarget("/out"));
  ASSERT_EQ(User().Press(kAddButton), Input::Delivered);
  // The second press is delivered, since the button stays enabled, but it makes no box while the
  // first is open.
  ASSERT_EQ(User().Press(kAddButton), Input::Delivered);
  EXPECT_EQ(velsim::Boxes().size(), 2u) << "the directory box and one file box";
  ASSERT_TRUE(velsim::User::ChooseFiles({"/a/one.VELPart"}));
  ASSERT_EQ(velsim::User::Confirm(), Input::Delivered);
  EXPECT_EQ(Rows().size(), 1u);
  EXPECT_TRUE(Closed(LastBox()));
}

// The directory box and the file box may be open together. The OK is given to the file box first
// and to the directory box afterwards, and each must close its own box and leave the other alone.
TEST_F(PanelTest, EachBoxsOkActsOnThatBox) {
  ASSERT_EQ(User().Press(kBrowseButton), Input::Delivered);
  ASSERT_EQ(User().Press(kAddButton), Input::Delivered);
  const velsim::BoxRecord& directoryBox = *velsim::Boxes()[0];
  const velsim::BoxRecord& fileBox = *velsim::Boxes()[1];
  // The target is still unset, so this OK ends in a refusal; the test needs only that the file box
  // closes.
  ASSERT_TRUE(velsim::User::ChooseFiles({"/a/one.VELPart"}));
  ASSERT_EQ(velsim::User::Confirm(), Input::Delivered);
  EXPECT_TRUE(Closed(fileBox));
  EXPECT_EQ(directoryBox.dismissed, 0) << "the directory box is still open";
  ASSERT_TRUE(velsim::User::ChooseDirectory("/out"));
  // The answer of the directory test is fixed before the OK that asks for it, so the result does
  // not depend on "/out" existing on the machine.
  velsim::FixDirectoryTest("/out", 0);
  ASSERT_EQ(velsim::User::Confirm(), Input::Delivered);
  EXPECT_EQ(directoryBox.dismissed, 1);
  EXPECT_EQ(View(kTargetEditor).editor->text, "/out");
}

// Starts each test with five rows whose file names are their original positions, so the names left
// after a removal tell which rows went.
class FileListWithRows : public PanelTest {
protected:
  void SetUp() override {
    // The base set-up comes first because the rows are added through its panel.
    PanelTest::SetUp();
    ASSERT_TRUE(ChooseTarget("/out"));
    ASSERT_TRUE(AddFiles({"/a/0.VELPart", "/a/1.VELPart", "/a/2.VELPart", "/a/3.VELPart", "/a/4.VELPart"}));
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& row : Rows()) names.push_back(row[0]);
    return names;
  }
  bool RemoveEnabled() const { return View(kRemoveButton).Enabled(); }
};

TEST_F(FileListWithRows, RemovingRowsOneAndThreeLeavesTheOthersInOrder) {
  // Two rows that are not neighbours catch a removal that works from the front with stale
  // positions: once row 1 is gone, position 3 holds 4.VELPart, and that row would be lost in place
  // of 3.VELPart.
  ASSERT_EQ(User().SelectRows({1, 3}), Input::Delivered);
  EXPECT_TRUE(RemoveEnabled());
  ASSERT_EQ(User().Press(kRemoveButton), Input::Delivered);
  EXPECT_EQ(Names(), (std::vector<std::string>{"0.VELPart", "2.VELPart", "4.VELPart"}));
  // The removal leaves nothing selected, so the button must be disabled again without any further
  // selection by the user; the press below then has no effect.
  EXPECT_FALSE(RemoveEnabled());
  EXPECT_EQ(User().Press(kRemoveButton), Input::Disabled);
  EXPECT_EQ(Names().size(), 3u);
}

TEST_F(FileListWithRows, RemoveButtonFollowsTheSelection) {
  EXPECT_FALSE(RemoveEnabled());
  // The steps build on each other: from none to one row, back to none, to two, down to one and to
  // none. Going from two rows to one must leave the button enabled.
  const std::vector<std::pair<std::vector<int>, bool>> cases = {
      {{0}, true}, {{}, false}, {{2, 4}, true}, {{4}, true}, {{}, false}};
  for (const auto& [rows, enabled] : cases) {
    ASSERT_EQ(User().SelectRows(rows), Input::Delivered);
    EXPECT_EQ(RemoveEnabled(), enabled) << rows.size() << " rows selected";
  }
  // Selecting rows only switches the button; the list itself stays whole.
  EXPECT_EQ(Names().size(), 5u);
}

}  // namespace
}  // namespace quondix::test
