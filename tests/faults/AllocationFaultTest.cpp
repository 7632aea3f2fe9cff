// Allocation failure at every class-wide allocation of every operation of the panel:
// the factory and constructor, each handler, the export and the destruction.
#include <algorithm>
#include <string_view>

#include "FaultWalk.h"

namespace quondix::test {
namespace {

using velsim::Input;

constexpr int kTargetRowGroup = 2;

// The first group with a widget missing; kBuildGroups when every group is whole.
int FirstIncompleteGroup(const Trial& trial) {
  int first = kBuildGroups;
  for (const BuiltWidget& widget : kCreationOrder)
    if (widget.group != kNoGroup && !Exists(trial, widget.name)) first = std::min(first, widget.group);
  return first;
}

// The panel holds exactly the widgets of the groups up to the first incomplete one (and
// the Options button, once the target row is whole), the whole groups placed, the others
// not; of the widgets attempted, the single one failed is missing, or, when every
// allocation from it on failed, every one from it on.
void ExpectPartialTree(Trial& trial, const Injected& fault) {
  const bool reached = fault.reached;
  if (!trial.panel) {
    EXPECT_TRUE(reached) << "the factory gave null without a failed allocation";
    EXPECT_EQ(velsim::LiveDialogs(), 0u);
    EXPECT_EQ(velsim::CatalogLoads("VELDataExchangeBox"), 0);
    return;
  }
  const int first = FirstIncompleteGroup(trial);
  std::vector<bool> missing;
  std::size_t present = 0;
  for (const BuiltWidget& widget : kCreationOrder) {
    const std::string_view name = widget.name;
    const int group = widget.group != kNoGroup ? widget.group : kTargetRowGroup + 1;
    if (group > first) {
      EXPECT_FALSE(Exists(trial, name)) << name << " exists after an incomplete group";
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
    EXPECT_EQ(Placed(trial, name), whole) << name;
  }
  const auto failed = std::find(missing.begin(), missing.end(), true);
  const auto count = std::count(missing.begin(), missing.end(), true);
  if (!reached || fault.mode == Mode::Once)
    EXPECT_EQ(count, reached ? 1 : 0) << "widgets missing";
  else
    EXPECT_EQ(count, missing.end() - failed) << "a widget exists after one that failed";
  EXPECT_EQ(velsim::LiveDialogs(), 1 + present) << "the panel made something besides its widgets";
}

// A box of that kind is open when the operation succeeded; none when an allocation of
// it failed.
void ExpectBoxUnlessFailed(bool directory, bool reached) {
  const velsim::BoxRecord* open = velsim::User::OpenBox();
  if (reached) {
    EXPECT_EQ(open, nullptr);
    return;
  }
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->IsDirectoryBox(), directory);
}

// One message window of that name, unless its allocation failed: then no message at all.
void ExpectMessageUnlessFailed(const char* window, bool reached) {
  const auto& messages = velsim::Messages();
  ASSERT_EQ(messages.size(), reached ? 0u : 1u);
  if (!reached) {
    EXPECT_EQ(messages.front().window, window);
  }
  EXPECT_EQ(velsim::User::OpenBox(), nullptr) << "the box stays open after its OK";
}

void MakePanel(Trial& trial) { trial.panel = PanelPtr(GetBatchFrame(nullptr, VELString("DataExchange"))); }

void MakePanelWithTarget(Trial& trial) {
  MakePanel(trial);
  ASSERT_TRUE(ChooseTarget(*trial.panel, kTarget));
}

void MakePanelWithRows(Trial& trial) {
  MakePanelWithTarget(trial);
  ASSERT_TRUE(AddFiles(*trial.panel, {kInputFile, "/fz/in/other.VELPart"}));
}

void Press(Trial& trial, const char* button) { EXPECT_EQ(trial.User().Press(button), Input::Delivered); }
void Confirm(Trial&) { EXPECT_EQ(velsim::User::Confirm(), Input::Delivered); }
void Cancel(Trial&) { EXPECT_EQ(velsim::User::Cancel(), Input::Delivered); }
void NothingMore(Trial&, const Injected&) {}

// Opens the directory box and chooses the directory, which the test answers with `result`.
void ChooseDirectoryInBox(Trial& trial, const char* directory, int result) {
  velsim::FixDirectoryTest(directory, result);
  Press(trial, "_BtnBrowseTargetDir");
  ASSERT_TRUE(velsim::User::ChooseDirectory(directory));
}

void ChooseFilesInBox(Trial& trial, const std::vector<std::string>& files) {
  Press(trial, "_BtnAddFile");
  ASSERT_TRUE(velsim::User::ChooseFiles(files));
}

const FaultCase kCases[] = {
    {"Construction", [](Trial&) {}, MakePanel, ExpectPartialTree},
    {"BrowsePressed", MakePanel, [](Trial& t) { Press(t, "_BtnBrowseTargetDir"); },
     [](Trial&, const Injected& fault) { ExpectBoxUnlessFailed(true, fault.reached); }},
    {"RejectedDirectoryConfirmed",
     [](Trial& t) {
       MakePanelWithTarget(t);
       ChooseDirectoryInBox(t, kMissingDirectory, 3);
     },
     Confirm,
     [](Trial& t, const Injected& fault) {
       ExpectMessageUnlessFailed("notif1", fault.reached);
       // A rejected directory never becomes the target, message or none.
       EXPECT_EQ(NextDirectoryBoxStart(t), kTarget);
     }},
    {"AcceptedDirectoryConfirmed",
     [](Trial& t) {
       MakePanelWithTarget(t);
       ChooseDirectoryInBox(t, "/fz/other", 0);
     },
     Confirm,
     [](Trial& t, const Injected&) { EXPECT_EQ(NextDirectoryBoxStart(t), "/fz/other"); }},
    {"DirectoryBoxCancelled", [](Trial& t) { MakePanel(t); Press(t, "_BtnBrowseTargetDir"); }, Cancel,
     [](Trial&, const Injected&) { EXPECT_EQ(velsim::User::OpenBox(), nullptr); }},
    {"AddPressed", MakePanelWithTarget, [](Trial& t) { Press(t, "_BtnAddFile"); },
     [](Trial&, const Injected& fault) { ExpectBoxUnlessFailed(false, fault.reached); }},
    {"FilesConfirmedWithoutTarget", [](Trial& t) { MakePanel(t); ChooseFilesInBox(t, {kInputFile}); },
     Confirm,
     [](Trial& t, const Injected& fault) {
       ExpectMessageUnlessFailed("notif2", fault.reached);
       EXPECT_TRUE(Rows(t).empty());
     }},
    {"TooLongPathConfirmed",
     [](Trial& t) {
       MakePanelWithTarget(t);
       ChooseFilesInBox(t, {kInputFile, TooLongInputFile()});
     },
     Confirm,
     [](Trial& t, const Injected& fault) {
       ExpectMessageUnlessFailed("notif3", fault.reached);
       if (!fault.reached) {
         EXPECT_NE(velsim::Messages().front().text.find(TooLongInputFile()), std::string::npos);
       }
       // The path that fits is added all the same.
       ASSERT_EQ(Rows(t).size(), 1u);
       EXPECT_EQ(Rows(t)[0][0], "part.VELPart");
     }},
    {"FilesConfirmed", [](Trial& t) { MakePanelWithTarget(t); ChooseFilesInBox(t, {kInputFile}); }, Confirm,
     [](Trial& t, const Injected&) { EXPECT_EQ(Rows(t).size(), 1u); }},
    {"FileBoxCancelled", [](Trial& t) { MakePanel(t); Press(t, "_BtnAddFile"); }, Cancel,
     [](Trial&, const Injected&) { EXPECT_EQ(velsim::User::OpenBox(), nullptr); }},
    {"SelectionChanged", MakePanelWithRows, [](Trial& t) { EXPECT_EQ(t.User().SelectRows({0}), Input::Delivered); },
     [](Trial& t, const Injected&) { EXPECT_TRUE(velsim::Describe(velsim::Find(*t.panel, "_BtnRemoveFile")).Enabled()); }},
    {"RowsRemoved", [](Trial& t) { MakePanelWithRows(t); ASSERT_EQ(t.User().SelectRows({0}), Input::Delivered); },
     [](Trial& t) { Press(t, "_BtnRemoveFile"); }, [](Trial& t, const Injected&) { EXPECT_EQ(Rows(t).size(), 1u); }},
    {"OptionsPressed", MakePanel, [](Trial& t) { Press(t, "Options"); },
     [](Trial& t, const Injected& fault) {
       EXPECT_EQ(velsim::CountNamed(*t.panel, "PanelOptions"), fault.reached ? 0u : 1u);
     }},
    {"Export", MakePanelWithRows, ExpectExportOfTheRows, NothingMore},
    {"DestroyedWithBoxesOpen",
     [](Trial& t) {
       MakePanel(t);
       Press(t, "_BtnBrowseTargetDir");
       Press(t, "_BtnAddFile");
     },
     [](Trial& t) { t.panel.reset(); }, NothingMore},
};

class AllocationFaults : public ::testing::TestWithParam<std::tuple<FaultCase, Mode>> {};

TEST_P(AllocationFaults, EveryPointFailsWithTheOutcomeItShouldHave) {
  const auto& [fault, mode] = GetParam();
  const std::uint64_t points = WalkAllocationPoints(fault, mode);
  RecordProperty("allocation_points", static_cast<int>(points));
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<FaultCase, Mode>>& info) {
  return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) == Mode::Once ? "_Once" : "_FromThenOn");
}

INSTANTIATE_TEST_SUITE_P(Operations, AllocationFaults,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Values(Mode::Once, Mode::FromThenOn)),
                         CaseName);

}  // namespace
}  // namespace quondix::test
