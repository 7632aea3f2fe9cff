// The allocation-failure walk and the user who carries on after each failure.
// SPDX-License-Identifier: Apache-2.0
#include "FaultWalk.h"

#include "ArrayFaults.h"
#include "BoxChecks.h"

namespace quondix::test {

namespace {

using velsim::Input;

// A walk that goes on longer than this is stuck, not thorough.
constexpr std::uint64_t kMostPoints = 1000;
// Differs from the targets the fault cases set, so an editor still showing an earlier target
// cannot pass for accepting this one.
constexpr const char* kNextTarget = "/fz/next";

// Both enumerators return inside the switch; the return after it gives a value outside the
// enumeration the class-wide faults, so no path ends without a reference.
velsim::AllocationFaults& FaultsOf(Allocator allocator) {
  switch (allocator) {
    case Allocator::ClassWide: return velsim::Allocations();
    case Allocator::Arrays: return ArrayAllocations();
  }
  return velsim::Allocations();
}

// A stage of a run that failed, named for the failure message.
Check Stage(const char* stage, const Check& check) {
  if (check) return check;
  return ::testing::AssertionFailure() << stage << ": " << check.message();
}

// One run of the walk; `reached` tells whether the armed allocation was reached.
Check RunWithFault(const FaultCase& fault, std::uint64_t k, Mode mode, Allocator allocator, bool& reached) {
  reached = false;
  // Declared before the trial, so on an early return the trial, and the panel it owns, is
  // destroyed while the session still exists.
  velsim::Session session({ResourceDirectory(), "en"});
  Trial trial;
  QUONDIX_RETURN_IF_FAILED(Stage("before the operation", fault.prepare(trial)));
  velsim::AllocationFaults& faults = FaultsOf(allocator);
  // Armed after prepare, so k counts from the operation's own first allocation.
  faults.Arm(k, mode);
  const Check operated = fault.operate(trial);
  reached = faults.Reached();
  // Disarmed before the first return that can follow the operation: the outcome checks and CarryOn
  // press buttons and make widgets, which must not meet the fault.
  faults.Disarm();
  QUONDIX_RETURN_IF_FAILED(Stage("the operation", operated));
  QUONDIX_RETURN_IF_FAILED(Stage("its outcome", fault.expect(trial, Injected{allocator, mode, reached})));
  QUONDIX_RETURN_IF_FAILED(Stage("carrying on", CarryOn(trial)));
  // Deleted here rather than at the end of the scope, so the two checks below see what its
  // destructor left. When the operation already destroyed the panel, or the factory gave none,
  // this does nothing.
  trial.panel.reset();
  QUONDIX_RETURN_IF_FAILED(Stage("once the panel is deleted", NothingLeftAlive()));
  if (velsim::Registrations() != 0) return ::testing::AssertionFailure() << "a handler registration outlived its panel";
  return ::testing::AssertionSuccess();
}

// A button that exists but was left unplaced is not wired: pressing it makes nothing.
Check UnwiredButtonsDoNothing(Trial& trial) {
  for (const char* button : {kBrowseButton, kOptionsButton, kAddButton, kRemoveButton}) {
    if (!Exists(trial, button) || Placed(trial, button)) continue;
    const std::size_t boxes = velsim::Boxes().size(), dialogs = velsim::LiveDialogs();
    // The result of the press is ignored; the counts taken before it decide, whether or not the
    // press was delivered.
    trial.User().Press(button);
    if (velsim::Boxes().size() != boxes)
      return ::testing::AssertionFailure() << button << " is not wired, yet made a box";
    if (velsim::LiveDialogs() != dialogs)
      return ::testing::AssertionFailure() << button << " is not wired, yet made a window";
  }
  return ::testing::AssertionSuccess();
}

Check TargetAccepted(Trial& trial, const char* target) {
  QUONDIX_RETURN_IF_FAILED(ChooseTarget(*trial.panel, target));
  const std::string shown = velsim::Describe(velsim::Find(*trial.panel, kTargetEditor)).editor->text;
  if (shown == target) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the editor shows " << shown << ", not the target " << target;
}

// Adds two files, then removes the last row through a selection and the Remove button.
Check AddThenRemove(Trial& trial, const char* target) {
  // The case may have left rows behind, so the counts are relative. With 1 row before, the list
  // grows to 3, row 2 (counted from zero) is selected and removed, and 2 remain.
  const std::size_t before = Rows(trial).size();
  QUONDIX_RETURN_IF_FAILED(AddFiles(*trial.panel, {"/fz/in/a.VELPart", "/fz/in/b.VELPart"}));
  QUONDIX_RETURN_IF_FAILED(HasRows(trial, before + 2));
  // Copied, because Rows returns a temporary that is gone after this statement. The columns
  // checked are file name, folder and target.
  const std::vector<std::string> added = Rows(trial).back();
  if (added[0] != "b.VELPart" || added[1] != "/fz/in" || added[2] != target)
    return ::testing::AssertionFailure() << "the last row added is " << ::testing::PrintToString(added);
  QUONDIX_RETURN_IF_FAILED(Delivered(trial.User().SelectRows({static_cast<int>(before) + 1}), "the selection"));
  QUONDIX_RETURN_IF_FAILED(Delivered(trial.User().Press(kRemoveButton), "the press of Remove"));
  return HasRows(trial, before + 1);
}

Check OptionsDialogPerPress(Trial& trial) {
  // Counted before the press, since the OptionsPressed case may already have left a dialog under
  // the panel.
  const std::size_t before = velsim::CountNamed(*trial.panel, kOptionsDialog);
  QUONDIX_RETURN_IF_FAILED(Delivered(trial.User().Press(kOptionsButton), "the press of Options"));
  if (velsim::CountNamed(*trial.panel, kOptionsDialog) == before + 1) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the press of Options made no new dialog";
}

}  // namespace

// An operation with 3 allocations is run four times: k = 1, 2 and 3 reach the fault, k = 4 does
// not, and points becomes 3. That last run is checked like the others, as the case where nothing
// fails. On failure points is left unwritten.
Check WalkAllocationPoints(const FaultCase& fault, Mode mode, Allocator allocator, std::uint64_t& points) {
  for (std::uint64_t k = 1; k <= kMostPoints; ++k) {
    bool reached = false;
    if (Check run = RunWithFault(fault, k, mode, allocator, reached); !run)
      return ::testing::AssertionFailure()
             << fault.name << ", allocation " << k << (mode == Mode::Once ? " failing" : " and every later one failing")
             << ": " << run.message();
    if (!reached) {
      points = k - 1;
      return ::testing::AssertionSuccess();
    }
  }
  return ::testing::AssertionFailure() << fault.name << " still allocates after " << kMostPoints << " allocations";
}

Check CarryOn(Trial& trial) {
  if (!trial.panel) return ::testing::AssertionSuccess();
  // The panel has two selection boxes, so two cancels suffice; the bound keeps a box that stays
  // open from looping here forever.
  for (int open = 0; open < 2 && velsim::User::OpenBox(); ++open)
    QUONDIX_RETURN_IF_FAILED(Delivered(velsim::User::Cancel(), "Cancel in the box left open"));
  QUONDIX_RETURN_IF_FAILED(UnwiredButtonsDoNothing(trial));
  const bool browse = Placed(trial, kBrowseButton);
  // Adding rows needs a target, which is set through Browse, so an Add button without a placed
  // Browse button is not exercised.
  const bool add = browse && Placed(trial, kAddButton);
  if (browse) QUONDIX_RETURN_IF_FAILED(TargetAccepted(trial, kNextTarget));
  if (add) QUONDIX_RETURN_IF_FAILED(AddThenRemove(trial, kNextTarget));
  if (Placed(trial, kOptionsButton)) QUONDIX_RETURN_IF_FAILED(OptionsDialogPerPress(trial));
  // Runs even when no file list was built; the export is then expected to fail with E_FAIL.
  QUONDIX_RETURN_IF_FAILED(ExportsTheRows(trial));
  // Boxes still open when the host deletes the panel: the destructor ends them.
  if (browse) QUONDIX_RETURN_IF_FAILED(Delivered(trial.User().Press(kBrowseButton), "the last press of Browse"));
  if (add) QUONDIX_RETURN_IF_FAILED(Delivered(trial.User().Press(kAddButton), "the last press of Add"));
  return ::testing::AssertionSuccess();
}

Check ExportsTheRows(Trial& trial) {
  // The list may be missing after a failed construction, and Rows reads its description without
  // checking, so existence is tested first.
  const std::size_t rows = Exists(trial, kFileList) ? Rows(trial).size() : 0;
  VELBatchParameters parameters;
  int status = 0;
  const HRESULT result = trial.panel->FillParametersFile(parameters, status, nullptr);
  const HRESULT expected = rows == 0 ? E_FAIL : S_OK;
  if (result != expected)
    return ::testing::AssertionFailure() << "the export of " << rows << " rows gave " << result << ", not " << expected;
  const std::size_t inputs = velsim::BatchInputOf(parameters).size();
  const std::size_t outputs = velsim::BatchOutputOf(parameters).size();
  if (rows == 0 && !velsim::BatchCallsOf(parameters).empty())
    return ::testing::AssertionFailure() << "the export of no row called the batch parameters";
  // Each row accounts for one input and two outputs, its folder and its extension: 3 rows give 3
  // and 6.
  if (inputs != rows || outputs != 2 * rows)
    return ::testing::AssertionFailure() << "the export of " << rows << " rows wrote " << inputs << " input files and "
                                         << outputs << " output entries";
  return ::testing::AssertionSuccess();
}

// Dereferences the panel, so callers must first know that there is one; the same holds for Placed
// and Rows.
bool Exists(const Trial& trial, std::string_view name) { return velsim::FindNamed(*trial.panel, name) != nullptr; }

// A widget counts as placed once it has a grid position. A missing widget gives false, so callers
// need not ask Exists first.
bool Placed(const Trial& trial, std::string_view name) {
  const VELDialog* widget = velsim::FindNamed(*trial.panel, name);
  return widget && velsim::Describe(*widget).grid.has_value();
}

std::vector<std::vector<std::string>> Rows(const Trial& trial) {
  return velsim::Describe(velsim::Find(*trial.panel, kFileList)).list->rows;
}

Check HasRows(const Trial& trial, std::size_t count) {
  const std::size_t rows = Rows(trial).size();
  if (rows == count) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the file list holds " << rows << " rows, not " << count;
}

}  // namespace quondix::test
