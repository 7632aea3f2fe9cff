// The panel's widget tree: every widget in its place as built, and what each failed
// allocation of the build leaves of it.
// SPDX-License-Identifier: Apache-2.0
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "PanelFixture.h"
#include "VELDlgCombo.h"
#include "VELDlgEditor.h"
#include "velsim/records/StringAccess.h"

namespace quondix::test {
namespace {

using velsim::AllocationFaults;
using velsim::GridPlacement;
using velsim::kDisabled;
using velsim::kEnabled;

// One row of the table that the full-build test walks through; the tests of failed allocations use
// its cell and its wired flag as well.
struct ExpectedWidget {
  const char* name;
  const char* className;
  const char* parent;
  std::uint64_t style;
  GridPlacement cell;
  unsigned long sensitivity;  // exactly the value the panel passes
  const char* title;
  // Exactly one handler is expected where this is true and none where it is false, so a callback
  // registered twice fails as well.
  bool wired;  // a handler of the panel listens to it
};

// What the panel gives each widget it makes, in creation order.
const std::vector<ExpectedWidget> kWidgets = {
    {kToolsFrame, "VELDlgToolsOptionsFrame", kPanelName, 1, {0, 0, 1, 1, 30}, kEnabled, "Data exchange", false},
    {kTargetCaption, "VELDlgLabel", kInnerFrame, 0, {1, 2, 2, 1, 30}, kEnabled, "Target directory", false},
    {kTargetEditor, "VELDlgEditor", kInnerFrame, 0x4000000, {2, 2, 2, 1, 30}, kEnabled, "Target directory", false},
    {kBrowseButton, "VELDlgPushButton", kInnerFrame, 0, {2, 4, 1, 1, 30}, kEnabled, "Browse...", true},
    {kOptionsButton, "VELDlgPushButton", kInnerFrame, 0, {10, 6, 1, 1, 30}, kEnabled, "Conversion options...", true},
    {kFormatCaption, "VELDlgLabel", kInnerFrame, 0, {1, 7, 2, 1, 30}, kEnabled, "Output format", false},
    {kFormatCombo, "VELDlgCombo", kInnerFrame, 0x40000, {2, 7, 1, 1, 30}, kEnabled, "Output format", false},
    {kFileListCaption, "VELDlgLabel", kInnerFrame, 0, {5, 2, 2, 1, 30}, kEnabled, "Files to convert", false},
    {kFileList, "VELDlgMultiList", kInnerFrame, 0xc0000, {6, 2, 9, 1, 30}, kEnabled, "Files to convert", true},
    {kAddButton, "VELDlgPushButton", kInnerFrame, 0, {7, 2, 1, 1, 30}, kEnabled, "Add files...", true},
    {kRemoveButton, "VELDlgPushButton", kInnerFrame, 0, {8, 2, 1, 1, 30}, kDisabled, "Remove", true},
};

// Placements are compared as text, so a failed check names the position, the span and the
// justification, and a widget that was never placed reads "unplaced" instead of looking like cell
// 0, 0.
std::string CellText(const std::optional<GridPlacement>& cell) {
  if (!cell) return "unplaced";
  return "row " + std::to_string(cell->row) + ", column " + std::to_string(cell->column) + ", " +
         std::to_string(cell->columns) + "x" + std::to_string(cell->rows) + ", justification " +
         std::to_string(cell->justification);
}

std::size_t HandlersOn(const VELDialog& widget) { return velsim::RegistrationsOn(widget); }

const std::vector<std::string> kFormatLabels = {
    "KORAX", "VELPart/VELProduct", "IGES 3D", "STEP", "VELDrawing", "DXF", "DWG", "IGES 2D", "STEPZ", "STEPXZ",
    "STEPX"};

TEST_F(PanelTest, FullBuildPutsEveryWidgetUnderItsParentInItsCell) {
  const velsim::WidgetView tree = velsim::Describe(*panel);
  ASSERT_EQ(tree.children.size(), 1u) << "the tools-options frame is the panel's only child";
  ASSERT_EQ(tree.children[0].children.size(), 1u) << "the tools-options frame holds its inner frame only";
  const velsim::WidgetView& inner = tree.children[0].children[0];
  EXPECT_EQ(inner.className, "VELDlgFrame");
  EXPECT_EQ(inner.name, kInnerFrame);
  EXPECT_FALSE(inner.grid) << "the panel never places the inner frame";

  std::vector<std::string> innerChildren;
  for (const velsim::WidgetView& child : inner.children) innerChildren.push_back(child.name);
  std::vector<std::string> creationOrder;
  for (std::size_t i = 2; i < std::size(kCreationOrder); ++i) creationOrder.emplace_back(kCreationOrder[i].name);
  EXPECT_EQ(innerChildren, creationOrder) << "the ten widgets, children of the inner frame in creation order";

  for (const ExpectedWidget& expected : kWidgets) {
    SCOPED_TRACE(expected.name);
    const VELDialog& widget = velsim::Find(*panel, expected.name);
    const velsim::WidgetView view = velsim::Describe(widget);
    EXPECT_EQ(view.className, expected.className);
    ASSERT_NE(velsim::Parent(widget), nullptr);
    EXPECT_STREQ(velsim::TextOf(velsim::Parent(widget)->GetName()), expected.parent);
    EXPECT_EQ(view.style, expected.style);
    EXPECT_EQ(CellText(view.grid), CellText(expected.cell));
    EXPECT_EQ(view.sensitivity, expected.sensitivity);
    EXPECT_EQ(view.title, expected.title);
    EXPECT_EQ(HandlersOn(widget), expected.wired ? 1u : 0u);
  }
  EXPECT_EQ(velsim::Registrations(), 5u) << "five callbacks, none on the combo, editor or labels";
}

TEST_F(PanelTest, FullBuildSetsTheEditorComboAndListContents) {
  EXPECT_EQ(View(kTargetEditor).editor->visibleWidth, 30);
  EXPECT_EQ(View(kTargetEditor).editor->text, "");

  const velsim::ComboView combo = *View(kFormatCombo).combo;
  EXPECT_EQ(combo.lines, kFormatLabels);
  EXPECT_EQ(combo.selected, 0) << "the toolkit selects the first line added; the panel selects none itself";
  EXPECT_EQ(View(kFormatCombo).combo->visibleWidth, 12);

  const velsim::ListView list = *View(kFileList).list;
  std::vector<std::string> titles;
  std::vector<int> widths;
  for (const velsim::ListColumn& column : list.columns) {
    titles.push_back(column.title);
    widths.push_back(column.width);
  }
  // The column order is the order of the texts in a row: file name, input directory, target and
  // format label.
  EXPECT_EQ(titles, (std::vector<std::string>{"File", "Input directory", "Output directory", "Format"}));
  EXPECT_EQ(widths, (std::vector<int>{12, 28, 28, 10}));
  EXPECT_EQ(list.visibleColumns, 4);
  EXPECT_EQ(list.visibleLines, 15);
  EXPECT_TRUE(list.rows.empty());
}

// What one failed allocation leaves of each widget, in creation order (kCreationOrder):
// '.' absent; 'u' made but neither placed nor wired; 'P' placed, and wired if it is a sender.
struct BuildFault {
  std::uint64_t allocation;  // counted from the factory's own
  const char* failing;
  const char* states;  // null: the factory gives no panel
};

// Allocation 1 is the panel, so allocation n makes the widget at index n - 2 of the states, and
// that place holds a dot. Widgets are built in groups. With the target label gone (row 4), the
// editor and the browse button are still made but not placed, and the later groups are not begun.
// The Options button (row 7) is a group of its own, so its failure costs nothing else. The inner
// frame is 'u' wherever it exists, since the panel does not place it.
const std::vector<BuildFault> kBuildFaults = {
    {1, "the panel", nullptr},
    {2, "the tools-options frame", "............"},
    {3, "the inner frame", "u..........."},
    {4, "the target-directory label", "Pu.uu......."},
    {5, "the editor", "Puu.u......."},
    {6, "the browse button", "Puuu........"},
    {7, "the Options button", "PuPPP.PPPPPP"},
    {8, "the format label", "PuPPPP.u...."},
    {9, "the combo", "PuPPPPu....."},
    {10, "the file-list label", "PuPPPPPP.u.."},
    {11, "the file list", "PuPPPPPPu..."},
    {12, "the Add button", "PuPPPPPPPP.u"},
    {13, "the Remove button", "PuPPPPPPPPu."},
};

// Compares the characters, not the pointers. The result points into kWidgets, which lives as long
// as the program, so it can be kept.
const ExpectedWidget* ExpectedOf(const char* name) {
  for (const ExpectedWidget& expected : kWidgets)
    if (std::string(expected.name) == name) return &expected;
  return nullptr;  // the inner frame, which the panel does not make
}

// A widget's contents are set only when its group was complete, that is, when it is placed.
::testing::AssertionResult ContentsFollowPlacement(const VELDialog& panel, const char* name, bool placed) {
  const velsim::WidgetView view = velsim::Describe(velsim::Find(panel, name));
  const char* state = placed ? "placed" : "unplaced";
  // The contents exist only for a widget of the matching kind, so each check passes over the other
  // kinds. An unplaced combo must have no lines, a placed one all 11.
  if (view.combo && view.combo->lines.size() != (placed ? 11u : 0u))
    return ::testing::AssertionFailure() << "the " << state << " combo holds " << view.combo->lines.size() << " lines";
  if (view.list && view.list->columns.size() != (placed ? 4u : 0u))
    return ::testing::AssertionFailure() << "the " << state << " list has " << view.list->columns.size() << " columns";
  if (view.editor && view.editor->visibleWidth != (placed ? 30 : 0))
    return ::testing::AssertionFailure() << "the " << state << " editor is " << view.editor->visibleWidth << " wide";
  // The two flags must differ: a placed Remove button is disabled, and one left unplaced still has
  // the enabled state it was made with. Equal values are therefore the failure.
  if (view.name == kRemoveButton && view.Enabled() == placed)
    return ::testing::AssertionFailure() << "the Remove button starts disabled once its group is built, and only then";
  return ::testing::AssertionSuccess();
}

// The widgets in creation order are as the states say (see BuildFault).
::testing::AssertionResult Built(const VELDialog& panel, const char* states) {
  for (std::size_t i = 0; i < std::size(kCreationOrder); ++i) {
    const char* name = kCreationOrder[i].name;
    const VELDialog* widget = velsim::FindNamed(panel, name);
    if (states[i] == '.') {
      if (velsim::CountNamed(panel, name) != 0) return ::testing::AssertionFailure() << name << " exists";
      continue;
    }
    if (!widget) return ::testing::AssertionFailure() << name << " is missing";
    const bool placed = states[i] == 'P';
    const ExpectedWidget* expected = ExpectedOf(name);
    const std::string cell = CellText(velsim::Describe(*widget).grid);
    // The expected entry is read only for a placed widget. It is null for the inner frame, so a
    // table row must not put 'P' at index 1.
    const std::string wanted = placed ? CellText(expected->cell) : "unplaced";
    if (cell != wanted) return ::testing::AssertionFailure() << name << " is " << cell << ", not " << wanted;
    // A sender that was made but not placed must have no handler yet, because wiring belongs to
    // the completed group.
    const std::size_t handlers = HandlersOn(*widget), wired = placed && expected->wired ? 1 : 0;
    if (handlers != wired)
      return ::testing::AssertionFailure() << name << " has " << handlers << " handlers, not " << wired;
    QUONDIX_RETURN_IF_FAILED(ContentsFollowPlacement(panel, name, placed));
  }
  return ::testing::AssertionSuccess();
}

std::uint64_t AllocationsOfAFullBuild() {
  // The fault is armed at a number that no build reaches, so nothing fails and the arming serves
  // only to count the allocations.
  velsim::Allocations().Arm(std::numeric_limits<std::uint64_t>::max(), AllocationFaults::Mode::Once);
  PanelPtr panel(GetBatchFrame(nullptr, VELString(kPanelName)));
  return velsim::Allocations().Count();
}

// Builds the panel once for each allocation with just that one failing, and compares what is left
// with the table.
TEST_F(SessionTest, EachFailedAllocationOfTheBuildStopsItWhereItMust) {
  const std::uint64_t count = AllocationsOfAFullBuild();
  // Thirteen rows stand for the panel and its twelve widgets. A new allocation in the build makes
  // this fail until the table gets a row for it.
  ASSERT_EQ(count, kBuildFaults.size()) << "the table covers every allocation of a full build";
  for (const BuildFault& fault : kBuildFaults) {
    SCOPED_TRACE(std::string("no ") + fault.failing);
    velsim::Allocations().Arm(fault.allocation, AllocationFaults::Mode::Once);
    PanelPtr panel(GetBatchFrame(nullptr, VELString(kPanelName)));
    // Proves that the fault took effect, so a row cannot pass because the build never got as far
    // as the allocation it names.
    EXPECT_TRUE(velsim::Allocations().Reached());
    if (!fault.states) {
      EXPECT_EQ(panel, nullptr);
      // Without a panel there are no widgets to compare and nothing to destroy.
      continue;
    }
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Built(*panel, fault.states));
    // The panel is destroyed before the count of what is still alive, which shows that a
    // half-built panel also releases all its parts.
    panel.reset();
    EXPECT_TRUE(NothingLeftAlive());
  }
}

// Here the failures do not stop after one, so widgets that would still be made after a single
// failure fail too. That is why a plain count is enough and no table is needed.
TEST_F(SessionTest, EveryAllocationFailingFromSomePointOnLeavesWhatWasMadeBefore) {
  const std::uint64_t count = AllocationsOfAFullBuild();
  for (std::uint64_t k = 1; k <= count; ++k) {
    SCOPED_TRACE("allocations fail from the " + std::to_string(k) + "th on");
    velsim::Allocations().Arm(k, AllocationFaults::Mode::FromThenOn);
    PanelPtr panel(GetBatchFrame(nullptr, VELString(kPanelName)));
    EXPECT_EQ(panel == nullptr, k == 1);
    // With k = 5 the panel, the two frames and the target label exist, which makes 4; with k = 1
    // there is no panel and the count is 0.
    EXPECT_EQ(velsim::LiveDialogs(), k - 1) << "the panel and the widgets made before the failure";
    panel.reset();
    // Faults in this mode go on until they are disarmed, so this ends them before the next round
    // arms its own.
    velsim::Allocations().Disarm();
    EXPECT_TRUE(NothingLeftAlive());
  }
}

TEST_F(SessionTest, NoInnerFrameLeavesTheToolsFrameAloneAndUnplaced) {
  velsim::SetToolsFramesWithoutInnerFrame(true);
  PanelPtr panel(GetBatchFrame(nullptr, VELString(kPanelName)));
  ASSERT_NE(panel, nullptr);
  // The states are those of row 3 in kBuildFaults: the build must stop the same way whether the
  // inner frame could not be allocated or the toolkit simply gave none.
  EXPECT_TRUE(Built(*panel, "u..........."));
}

TEST_F(SessionTest, NoRemoveButtonLeavesAPressOfAddWithoutEffect) {
  // Allocation 13 is the Remove button, the last of its group. The Add button has been made by
  // then, but it is neither placed nor wired.
  velsim::Allocations().Arm(13, AllocationFaults::Mode::Once);
  PanelPtr panel(GetBatchFrame(nullptr, VELString(kPanelName)));
  ASSERT_NE(panel, nullptr);
  // The press is delivered because the button exists and is enabled; no box opens because no
  // handler listens to it.
  EXPECT_EQ(velsim::User(*panel).Press(kAddButton), velsim::Input::Delivered);
  EXPECT_TRUE(velsim::Boxes().empty());
}

}  // namespace
}  // namespace quondix::test
