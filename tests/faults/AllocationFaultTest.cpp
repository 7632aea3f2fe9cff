// Allocation failure at every class-wide allocation and at every array of every operation
// of the panel: the factory and constructor, each handler, the export and the destruction.
// SPDX-License-Identifier: Apache-2.0
#include <algorithm>
#include <string_view>

#include "ArrayFaults.h"
#include "BoxChecks.h"
#include "FaultWalk.h"

namespace quondix::test {
namespace {

constexpr int kTargetRowGroup = 2;

// The first group with a widget missing; kBuildGroups when every group is whole.
int FirstIncompleteGroup(const Trial& trial) {
  int first = kBuildGroups;
  for (const BuiltWidget& widget : kCreationOrder)
    if (widget.group != kNoGroup && !Exists(trial, widget.name)) first = std::min(first, widget.group);
  return first;
}

// The factory gave no panel: only for a failed allocation, and it left nothing behind.
Check NothingLeftByTheFactory(bool reached) {
  if (!reached) return ::testing::AssertionFailure() << "the factory gave null without a failed allocation";
  if (velsim::LiveDialogs() != 0) return ::testing::AssertionFailure() << "the factory gave null and left widgets";
  if (velsim::CatalogLoads("VELDataExchangeBox") != 0)
    return ::testing::AssertionFailure() << "the factory gave null and left the catalog loaded";
  return ::testing::AssertionSuccess();
}

// How many of the widgets attempted are missing after the fault: none when no allocation
// failed, the one that failed, or, when every allocation from it on failed, every one from
// it on.
std::ptrdiff_t MissingAfter(const Injected& fault, const std::vector<bool>& missing) {
  if (!fault.reached) return 0;
  if (fault.mode != Mode::FromThenOn) return 1;
  return missing.end() - std::find(missing.begin(), missing.end(), true);
}

// The panel holds exactly the widgets of the groups up to the first incomplete one (and
// the Options button, once the target row is whole), the whole groups placed, the others
// not; of the widgets attempted, those MissingAfter counts are missing.
Check PartialTree(Trial& trial, const Injected& fault) {
  if (!trial.panel) return NothingLeftByTheFactory(fault.reached);
  const int first = FirstIncompleteGroup(trial);
  std::vector<bool> missing;
  std::size_t present = 0;
  for (const BuiltWidget& widget : kCreationOrder) {
    const std::string_view name = widget.name;
    const int group = widget.group != kNoGroup ? widget.group : kTargetRowGroup + 1;
    if (group > first) {
      if (Exists(trial, name)) return ::testing::AssertionFailure() << name << " exists after an incomplete group";
      continue;
    }
    missing.push_back(!Exists(trial, name));
    if (missing.back()) continue;
    ++present;
    // The inner frame is the tools-options frame's to place; that frame is placed once
    // the inner frame exists.
    if (group == 1) continue;
    // The Options button is made only after a whole target row, and placed at once.
    const bool whole = widget.group == kNoGroup || (group == 0 ? first > 1 : group < first);
    if (Placed(trial, name) != whole)
      return ::testing::AssertionFailure()
             << name
             << (whole ? " is not placed, though its group is whole" : " is placed, though its group is not whole");
  }
  const auto count = std::count(missing.begin(), missing.end(), true);
  const std::ptrdiff_t expected = MissingAfter(fault, missing);
  if (count != expected)
    return ::testing::AssertionFailure() << count << " widgets missing, not " << expected
                                         << " (a widget made after one that failed counts as missing)";
  if (velsim::LiveDialogs() != 1 + present)
    return ::testing::AssertionFailure() << "the panel made something besides its widgets";
  return ::testing::AssertionSuccess();
}

Check NoBoxOpen() {
  if (const velsim::BoxRecord* open = velsim::User::OpenBox())
    return ::testing::AssertionFailure() << "the box " << open->name << " is still open";
  return ::testing::AssertionSuccess();
}

// A box of that kind is open when the operation succeeded; none when an allocation of
// it failed.
Check BoxUnlessFailed(bool directory, bool reached) {
  if (reached) return NoBoxOpen();
  const velsim::BoxRecord* open = velsim::User::OpenBox();
  if (!open) return ::testing::AssertionFailure() << "no box opened";
  if (open->IsDirectoryBox() != directory)
    return ::testing::AssertionFailure() << "the box open is a " << (directory ? "file" : "directory") << " box";
  return ::testing::AssertionSuccess();
}

// One message window of that name, unless its allocation failed: then no message at all;
// and the box is closed either way.
Check MessageUnlessFailed(const char* window, bool reached) {
  const auto& messages = velsim::Messages();
  if (messages.size() != (reached ? 0u : 1u))
    return ::testing::AssertionFailure() << messages.size() << " messages shown, not " << (reached ? 0 : 1);
  if (!reached && messages.front().window != window)
    return ::testing::AssertionFailure() << "the message shown is " << messages.front().window << ", not " << window;
  return NoBoxOpen();
}

// The OK that could not have the array for its selection ended at once: no row, no
// message, and the file box still open, for the user to confirm again or cancel.
Check OkLeftTheBoxOpen(const Trial& trial) {
  QUONDIX_RETURN_IF_FAILED(HasRows(trial, 0));
  if (!velsim::Messages().empty()) return ::testing::AssertionFailure() << "a message was shown";
  const velsim::BoxRecord* open = velsim::User::OpenBox();
  if (!open || open->IsDirectoryBox()) return ::testing::AssertionFailure() << "the OK closed the file box";
  return ::testing::AssertionSuccess();
}

Check MakePanel(Trial& trial) {
  trial.panel = PanelPtr(GetBatchFrame(nullptr, VELString(kPanelName)));
  return ::testing::AssertionSuccess();
}

Check MakePanelWithTarget(Trial& trial) {
  MakePanel(trial);
  if (!trial.panel) return ::testing::AssertionFailure() << "the factory gave no panel";
  return ChooseTarget(*trial.panel, kTarget);
}

Check MakePanelWithRows(Trial& trial) {
  QUONDIX_RETURN_IF_FAILED(MakePanelWithTarget(trial));
  return AddFiles(*trial.panel, {kInputFile, "/fz/in/other.VELPart"});
}

Check Press(Trial& trial, const char* button) {
  if (!trial.panel) return ::testing::AssertionFailure() << "no panel to press " << button << " on";
  return Delivered(trial.User().Press(button), std::string("the press of ") + button);
}
Check Confirm(Trial&) { return Delivered(velsim::User::Confirm(), "OK in the box"); }
Check Cancel(Trial&) { return Delivered(velsim::User::Cancel(), "Cancel in the box"); }
Check NothingMore(Trial&, const Injected&) { return ::testing::AssertionSuccess(); }

// Opens the directory box and chooses the directory, which the test answers with `result`.
Check ChooseDirectoryInBox(Trial& trial, const char* directory, int result) {
  velsim::FixDirectoryTest(directory, result);
  QUONDIX_RETURN_IF_FAILED(Press(trial, kBrowseButton));
  if (!velsim::User::ChooseDirectory(directory)) return ::testing::AssertionFailure() << "no directory box opened";
  return ::testing::AssertionSuccess();
}

Check ChooseFilesInBox(Trial& trial, const std::vector<std::string>& files) {
  QUONDIX_RETURN_IF_FAILED(Press(trial, kAddButton));
  if (!velsim::User::ChooseFiles(files)) return ::testing::AssertionFailure() << "no file box opened";
  return ::testing::AssertionSuccess();
}

const FaultCase kCases[] = {
    {"Construction", [](Trial&) { return ::testing::AssertionSuccess(); }, MakePanel, PartialTree},
    {"BrowsePressed", MakePanel, [](Trial& t) { return Press(t, kBrowseButton); },
     [](Trial&, const Injected& fault) { return BoxUnlessFailed(true, fault.reached); }},
    {"RejectedDirectoryConfirmed",
     [](Trial& t) {
       QUONDIX_RETURN_IF_FAILED(MakePanelWithTarget(t));
       return ChooseDirectoryInBox(t, kMissingDirectory, 3);
     },
     Confirm,
     [](Trial& t, const Injected& fault) {
       QUONDIX_RETURN_IF_FAILED(MessageUnlessFailed(kTargetRefusedMessage, fault.reached));
       // A rejected directory never becomes the target, message or none.
       return NextBoxStarts(t.User(), kBrowseButton, kTarget);
     }},
    {"AcceptedDirectoryConfirmed",
     [](Trial& t) {
       QUONDIX_RETURN_IF_FAILED(MakePanelWithTarget(t));
       return ChooseDirectoryInBox(t, "/fz/other", 0);
     },
     Confirm, [](Trial& t, const Injected&) { return NextBoxStarts(t.User(), kBrowseButton, "/fz/other"); }},
    {"DirectoryBoxCancelled",
     [](Trial& t) {
       QUONDIX_RETURN_IF_FAILED(MakePanel(t));
       return Press(t, kBrowseButton);
     },
     Cancel, [](Trial&, const Injected&) { return NoBoxOpen(); }},
    {"AddPressed", MakePanelWithTarget, [](Trial& t) { return Press(t, kAddButton); },
     [](Trial&, const Injected& fault) { return BoxUnlessFailed(false, fault.reached); }},
    {"FilesConfirmedWithoutTarget",
     [](Trial& t) {
       QUONDIX_RETURN_IF_FAILED(MakePanel(t));
       return ChooseFilesInBox(t, {kInputFile});
     },
     Confirm,
     [](Trial& t, const Injected& fault) {
       QUONDIX_RETURN_IF_FAILED(MessageUnlessFailed(kNoTargetMessage, fault.reached));
       return HasRows(t, 0);
     }},
    {"TooLongPathConfirmed",
     [](Trial& t) {
       QUONDIX_RETURN_IF_FAILED(MakePanelWithTarget(t));
       return ChooseFilesInBox(t, {kInputFile, TooLongInputFile()});
     },
     Confirm,
     [](Trial& t, const Injected& fault) -> Check {
       if (fault.ArrayFailed()) return OkLeftTheBoxOpen(t);
       QUONDIX_RETURN_IF_FAILED(MessageUnlessFailed(kPathsRefusedMessage, fault.reached));
       if (!fault.reached && velsim::Messages().front().text.find(TooLongInputFile()) == std::string::npos)
         return ::testing::AssertionFailure() << "the message does not name the path too long";
       // The path that fits is added all the same.
       QUONDIX_RETURN_IF_FAILED(HasRows(t, 1));
       if (Rows(t)[0][0] != "part.VELPart") return ::testing::AssertionFailure() << "the row is " << Rows(t)[0][0];
       return ::testing::AssertionSuccess();
     },
     1},
    {"FilesConfirmed",
     [](Trial& t) {
       QUONDIX_RETURN_IF_FAILED(MakePanelWithTarget(t));
       return ChooseFilesInBox(t, {kInputFile});
     },
     Confirm,
     [](Trial& t, const Injected& fault) {
       if (fault.ArrayFailed()) {
         QUONDIX_RETURN_IF_FAILED(OkLeftTheBoxOpen(t));
         // Confirmed again, with the array to be had, the OK adds the row and closes the box.
         QUONDIX_RETURN_IF_FAILED(Confirm(t));
         QUONDIX_RETURN_IF_FAILED(NoBoxOpen());
       }
       return HasRows(t, 1);
     },
     1},
    {"FileBoxCancelled",
     [](Trial& t) {
       QUONDIX_RETURN_IF_FAILED(MakePanel(t));
       return Press(t, kAddButton);
     },
     Cancel, [](Trial&, const Injected&) { return NoBoxOpen(); }},
    {"SelectionChanged", MakePanelWithRows,
     [](Trial& t) { return Delivered(t.User().SelectRows({0}), "the selection"); },
     [](Trial& t, const Injected&) -> Check {
       if (velsim::Describe(velsim::Find(*t.panel, kRemoveButton)).Enabled()) return ::testing::AssertionSuccess();
       return ::testing::AssertionFailure() << "a selection left the Remove button disabled";
     }},
    {"RowsRemoved",
     [](Trial& t) {
       QUONDIX_RETURN_IF_FAILED(MakePanelWithRows(t));
       return Delivered(t.User().SelectRows({0}), "the selection");
     },
     [](Trial& t) { return Press(t, kRemoveButton); },
     // Without the array of the rows to remove, nothing is removed.
     [](Trial& t, const Injected& fault) { return HasRows(t, fault.ArrayFailed() ? 2 : 1); }, 1},
    {"OptionsPressed", MakePanel, [](Trial& t) { return Press(t, kOptionsButton); },
     [](Trial& t, const Injected& fault) -> Check {
       const std::size_t dialogs = velsim::CountNamed(*t.panel, kOptionsDialog);
       if (dialogs == (fault.reached ? 0u : 1u)) return ::testing::AssertionSuccess();
       return ::testing::AssertionFailure() << dialogs << " options dialogs";
     }},
    {"Export", MakePanelWithRows, ExportsTheRows, NothingMore},
    {"DestroyedWithBoxesOpen",
     [](Trial& t) {
       QUONDIX_RETURN_IF_FAILED(MakePanel(t));
       QUONDIX_RETURN_IF_FAILED(Press(t, kBrowseButton));
       return Press(t, kAddButton);
     },
     [](Trial& t) {
       t.panel.reset();
       return ::testing::AssertionSuccess();
     },
     NothingMore},
};

class AllocationFaults : public ::testing::TestWithParam<std::tuple<FaultCase, Mode>> {};

TEST_P(AllocationFaults, EveryPointFailsWithTheOutcomeItShouldHave) {
  const auto& [fault, mode] = GetParam();
  std::uint64_t points = 0;
  EXPECT_TRUE(WalkAllocationPoints(fault, mode, Allocator::ClassWide, points));
  RecordProperty("allocation_points", static_cast<int>(points));
}

// The arrays the panel asks for, each failing in its turn: an OK without the array for
// its selection leaves the box open, a removal without the array of its rows removes
// nothing.
TEST_P(AllocationFaults, EveryArrayFailsWithTheOutcomeItShouldHave) {
  const auto& [fault, mode] = GetParam();
  std::uint64_t points = 0;
  ASSERT_TRUE(WalkAllocationPoints(fault, mode, Allocator::Arrays, points));
  EXPECT_EQ(points, kArraysOfThePanelReachable ? fault.arrays : 0u) << "the arrays the operation asks for";
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<FaultCase, Mode>>& info) {
  return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) == Mode::Once ? "_Once" : "_FromThenOn");
}

INSTANTIATE_TEST_SUITE_P(Operations, AllocationFaults,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(Mode::Once, Mode::FromThenOn)),
                         CaseName);

}  // namespace
}  // namespace quondix::test
