// The allocation-failure walk and the user who carries on after each failure.
#include "FaultWalk.h"

namespace quondix::test {

namespace {

using velsim::Input;

// A walk that goes on longer than this is stuck, not thorough.
constexpr std::uint64_t kMostPoints = 1000;
constexpr const char* kNextTarget = "/fz/next";

// Every box the panel was handed (and so showed) was dismissed and released exactly
// once; a box the service could not finish was neither, and every box is gone.
void ExpectEveryBoxClosedOnce() {
  for (const auto& box : velsim::Boxes()) {
    const int expected = box->shown > 0 ? 1 : 0;
    EXPECT_TRUE(box->destroyed) << box->name;
    EXPECT_EQ(box->dismissed, expected) << box->name;
    EXPECT_EQ(box->released, expected) << box->name;
  }
}

// One run of the walk; true when the armed allocation was reached.
bool RunWithFault(const FaultCase& fault, std::uint64_t k, Mode mode) {
  velsim::Session session({ResourceDirectory(), "en"});
  Trial trial;
  fault.prepare(trial);
  if (::testing::Test::HasFatalFailure()) return false;
  velsim::Allocations().Arm(k, mode);
  fault.operate(trial);
  const bool reached = velsim::Allocations().Reached();
  velsim::Allocations().Disarm();
  fault.expect(trial, Injected{mode, reached});
  CarryOn(trial);
  trial.panel.reset();
  ExpectNothingLeftAlive();
  ExpectEveryBoxClosedOnce();
  EXPECT_EQ(velsim::Registrations(), 0u) << "a handler registration outlived its panel";
  return reached;
}

// A button that exists but was left unplaced is not wired: pressing it makes nothing.
void ExpectUnwiredButtonsDoNothing(Trial& trial) {
  for (const char* button : {"_BtnBrowseTargetDir", "Options", "_BtnAddFile", "_BtnRemoveFile"}) {
    if (!Exists(trial, button) || Placed(trial, button)) continue;
    const std::size_t boxes = velsim::Boxes().size(), dialogs = velsim::LiveDialogs();
    trial.User().Press(button);
    EXPECT_EQ(velsim::Boxes().size(), boxes) << button << " is not wired, yet made a box";
    EXPECT_EQ(velsim::LiveDialogs(), dialogs) << button << " is not wired, yet made a window";
  }
}

void ExpectTargetAccepted(Trial& trial, const char* target) {
  ASSERT_TRUE(ChooseTarget(*trial.panel, target));
  EXPECT_EQ(velsim::Describe(velsim::Find(*trial.panel, "EdtTargetDir")).editor->text, target);
}

// Adds two files, then removes the last row through a selection and the Remove button.
void AddThenRemove(Trial& trial, const char* target) {
  const std::size_t before = Rows(trial).size();
  ASSERT_TRUE(AddFiles(*trial.panel, {"/fz/in/a.VELPart", "/fz/in/b.VELPart"}));
  const auto rows = Rows(trial);
  ASSERT_EQ(rows.size(), before + 2);
  EXPECT_EQ(rows.back()[0], "b.VELPart");
  EXPECT_EQ(rows.back()[1], "/fz/in");
  EXPECT_EQ(rows.back()[2], target);
  ASSERT_EQ(trial.User().SelectRows({static_cast<int>(rows.size()) - 1}), Input::Delivered);
  ASSERT_EQ(trial.User().Press("_BtnRemoveFile"), Input::Delivered);
  EXPECT_EQ(Rows(trial).size(), before + 1);
}

void ExpectOptionsDialogPerPress(Trial& trial) {
  const std::size_t before = velsim::CountNamed(*trial.panel, "PanelOptions");
  ASSERT_EQ(trial.User().Press("Options"), Input::Delivered);
  EXPECT_EQ(velsim::CountNamed(*trial.panel, "PanelOptions"), before + 1);
}

}  // namespace

std::uint64_t WalkAllocationPoints(const FaultCase& fault, Mode mode) {
  for (std::uint64_t k = 1; k <= kMostPoints; ++k) {
    SCOPED_TRACE(std::string(fault.name) + ": allocation " + std::to_string(k) +
                 (mode == Mode::Once ? " fails" : " and every later one fail"));
    if (!RunWithFault(fault, k, mode)) return k - 1;
    if (::testing::Test::HasFatalFailure()) return k;
  }
  ADD_FAILURE() << fault.name << " still allocates after " << kMostPoints << " allocations";
  return kMostPoints;
}

void CarryOn(Trial& trial) {
  if (!trial.panel) return;
  for (int open = 0; open < 2 && velsim::User::OpenBox(); ++open)
    ASSERT_EQ(velsim::User::Cancel(), Input::Delivered);
  ExpectUnwiredButtonsDoNothing(trial);
  const bool browse = Placed(trial, "_BtnBrowseTargetDir");
  const bool add = browse && Placed(trial, "_BtnAddFile");
  if (browse) ExpectTargetAccepted(trial, kNextTarget);
  if (add) AddThenRemove(trial, kNextTarget);
  if (Placed(trial, "Options")) ExpectOptionsDialogPerPress(trial);
  ExpectExportOfTheRows(trial);
  // Boxes still open when the host deletes the panel: the destructor ends them.
  if (browse) {
    EXPECT_EQ(trial.User().Press("_BtnBrowseTargetDir"), Input::Delivered);
  }
  if (add) {
    EXPECT_EQ(trial.User().Press("_BtnAddFile"), Input::Delivered);
  }
}

void ExpectExportOfTheRows(Trial& trial) {
  const std::size_t rows = Exists(trial, "MtlFicTrans") ? Rows(trial).size() : 0;
  VELBatchParameters parameters;
  int status = 0;
  const HRESULT result = trial.panel->FillParametersFile(parameters, status, nullptr);
  if (rows == 0) {
    EXPECT_EQ(result, E_FAIL);
    EXPECT_TRUE(velsim::BatchCallsOf(parameters).empty());
    return;
  }
  EXPECT_EQ(result, S_OK);
  EXPECT_EQ(velsim::BatchInputOf(parameters).size(), rows);
  EXPECT_EQ(velsim::BatchOutputOf(parameters).size(), 2 * rows);
}

bool Exists(const Trial& trial, std::string_view name) { return velsim::FindNamed(*trial.panel, name) != nullptr; }

bool Placed(const Trial& trial, std::string_view name) {
  const VELDialog* widget = velsim::FindNamed(*trial.panel, name);
  return widget && velsim::Describe(*widget).grid.has_value();
}

std::vector<std::vector<std::string>> Rows(const Trial& trial) {
  return velsim::Describe(velsim::Find(*trial.panel, "MtlFicTrans")).list->rows;
}

std::string NextDirectoryBoxStart(Trial& trial) {
  EXPECT_EQ(trial.User().Press("_BtnBrowseTargetDir"), Input::Delivered);
  const velsim::BoxRecord* box = velsim::User::OpenBox();
  if (!box) {
    ADD_FAILURE() << "the browse button opened no box";
    return {};
  }
  const std::string start = box->startDirectory.value_or("");
  EXPECT_EQ(velsim::User::Cancel(), Input::Delivered);
  return start;
}

}  // namespace quondix::test
