// The panel's widget tree: every widget in its place as built, and what each failed
// allocation of the build leaves of it.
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

struct ExpectedWidget {
  const char* name;
  const char* className;
  const char* parent;
  std::uint64_t style;
  GridPlacement cell;
  unsigned long sensitivity;  // exactly the value the panel passes
  const char* title;
  bool wired;  // a handler of the panel listens to it
};

// What the panel gives each widget it makes, in creation order.
const std::vector<ExpectedWidget> kWidgets = {
    {"_GlobalToolsFrame", "VELDlgToolsOptionsFrame", "DataExchange", 1, {0, 0, 1, 1, 30}, kEnabled, "Data exchange", false},
    {"_LblTargetDir", "VELDlgLabel", "OptionsFrame", 0, {1, 2, 2, 1, 30}, kEnabled, "Target directory", false},
    {"EdtTargetDir", "VELDlgEditor", "OptionsFrame", 0x4000000, {2, 2, 2, 1, 30}, kEnabled, "Target directory", false},
    {"_BtnBrowseTargetDir", "VELDlgPushButton", "OptionsFrame", 0, {2, 4, 1, 1, 30}, kEnabled, "Browse...", true},
    {"Options", "VELDlgPushButton", "OptionsFrame", 0, {10, 6, 1, 1, 30}, kEnabled, "Conversion options...", true},
    {"_LblExtOutput", "VELDlgLabel", "OptionsFrame", 0, {1, 7, 2, 1, 30}, kEnabled, "Output format", false},
    {"ComExtOutput", "VELDlgCombo", "OptionsFrame", 0x40000, {2, 7, 1, 1, 30}, kEnabled, "Output format", false},
    {"_LblMultiList", "VELDlgLabel", "OptionsFrame", 0, {5, 2, 2, 1, 30}, kEnabled, "Files to convert", false},
    {"MtlFicTrans", "VELDlgMultiList", "OptionsFrame", 0xc0000, {6, 2, 9, 1, 30}, kEnabled, "Files to convert", true},
    {"_BtnAddFile", "VELDlgPushButton", "OptionsFrame", 0, {7, 2, 1, 1, 30}, kEnabled, "Add files...", true},
    {"_BtnRemoveFile", "VELDlgPushButton", "OptionsFrame", 0, {8, 2, 1, 1, 30}, kDisabled, "Remove", true},
};

std::string CellText(const std::optional<GridPlacement>& cell) {
  if (!cell) return "unplaced";
  return "row " + std::to_string(cell->row) + ", column " + std::to_string(cell->column) + ", " +
         std::to_string(cell->columns) + "x" + std::to_string(cell->rows) + ", justification " +
         std::to_string(cell->justification);
}

std::size_t HandlersOn(const VELDialog& widget) { return velsim::RegistrationsOn(widget); }

const std::vector<std::string> kFormatLabels = {"KORAX", "VELPart/VELProduct", "IGES 3D", "STEP",   "VELDrawing", "DXF",
                                                "DWG",   "IGES 2D",            "STEPZ",   "STEPXZ", "STEPX"};

TEST_F(PanelTest, FullBuildPutsEveryWidgetUnderItsParentInItsCell) {
  const velsim::WidgetView tree = velsim::Describe(*panel);
  ASSERT_EQ(tree.children.size(), 1u) << "the tools-options frame is the panel's only child";
  ASSERT_EQ(tree.children[0].children.size(), 1u) << "the tools-options frame holds its inner frame only";
  const velsim::WidgetView& inner = tree.children[0].children[0];
  EXPECT_EQ(inner.className, "VELDlgFrame");
  EXPECT_EQ(inner.name, "OptionsFrame");
  EXPECT_FALSE(inner.grid) << "the panel never places the inner frame";

  std::vector<std::string> innerChildren;
  for (const velsim::WidgetView& child : inner.children) innerChildren.push_back(child.name);
  std::vector<std::string> creationOrder;
  for (std::size_t i = 2; i < std::size(kCreationOrder); ++i) creationOrder.push_back(kCreationOrder[i].name);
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
  EXPECT_EQ(View("EdtTargetDir").editor->visibleWidth, 30);
  EXPECT_EQ(View("EdtTargetDir").editor->text, "");

  const velsim::ComboView combo = *View("ComExtOutput").combo;
  EXPECT_EQ(combo.lines, kFormatLabels);
  EXPECT_EQ(combo.selected, 0) << "the toolkit selects the first line added; the panel selects none itself";
  EXPECT_EQ(View("ComExtOutput").combo->visibleWidth, 12);

  const velsim::ListView list = *View("MtlFicTrans").list;
  std::vector<std::string> titles;
  std::vector<int> widths;
  for (const velsim::ListColumn& column : list.columns) {
    titles.push_back(column.title);
    widths.push_back(column.width);
  }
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
  const char* states;        // null: the factory gives no panel
};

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

const ExpectedWidget* ExpectedOf(const char* name) {
  for (const ExpectedWidget& expected : kWidgets)
    if (std::string(expected.name) == name) return &expected;
  return nullptr;  // the inner frame, which the panel does not make
}

// A widget's contents are set only when its group was complete, that is, when it is placed.
void ExpectContents(const VELDialog& panel, const char* name, bool placed) {
  const velsim::WidgetView view = velsim::Describe(velsim::Find(panel, name));
  if (view.combo) {
    EXPECT_EQ(view.combo->lines.size(), placed ? 11u : 0u);
  }
  if (view.list) {
    EXPECT_EQ(view.list->columns.size(), placed ? 4u : 0u);
  }
  if (view.editor) {
    EXPECT_EQ(view.editor->visibleWidth, placed ? 30 : 0);
  }
  if (view.name == "_BtnRemoveFile") {
    EXPECT_EQ(view.Enabled(), !placed) << "the Remove button starts disabled once its group is built";
  }
}

void ExpectBuilt(const VELDialog& panel, const char* states) {
  for (std::size_t i = 0; i < std::size(kCreationOrder); ++i) {
    const char* name = kCreationOrder[i].name;
    SCOPED_TRACE(name);
    const VELDialog* widget = velsim::FindNamed(panel, name);
    if (states[i] == '.') {
      EXPECT_EQ(velsim::CountNamed(panel, name), 0u);
      continue;
    }
    ASSERT_NE(widget, nullptr);
    const bool placed = states[i] == 'P';
    const ExpectedWidget* expected = ExpectedOf(name);
    EXPECT_EQ(CellText(velsim::Describe(*widget).grid), placed ? CellText(expected->cell) : "unplaced");
    EXPECT_EQ(HandlersOn(*widget), placed && expected->wired ? 1u : 0u);
    ExpectContents(panel, name, placed);
  }
}

std::uint64_t AllocationsOfAFullBuild() {
  velsim::Allocations().Arm(std::numeric_limits<std::uint64_t>::max(), AllocationFaults::Mode::Once);
  PanelPtr panel(GetBatchFrame(nullptr, VELString("DataExchange")));
  return velsim::Allocations().Count();
}

TEST_F(SessionTest, EachFailedAllocationOfTheBuildStopsItWhereItMust) {
  const std::uint64_t count = AllocationsOfAFullBuild();
  ASSERT_EQ(count, kBuildFaults.size()) << "the table covers every allocation of a full build";
  for (const BuildFault& fault : kBuildFaults) {
    SCOPED_TRACE(std::string("no ") + fault.failing);
    velsim::Allocations().Arm(fault.allocation, AllocationFaults::Mode::Once);
    PanelPtr panel(GetBatchFrame(nullptr, VELString("DataExchange")));
    EXPECT_TRUE(velsim::Allocations().Reached());
    if (!fault.states) {
      EXPECT_EQ(panel, nullptr);
      continue;
    }
    ASSERT_NE(panel, nullptr);
    ExpectBuilt(*panel, fault.states);
    panel.reset();
    ExpectNothingLeftAlive();
  }
}

TEST_F(SessionTest, EveryAllocationFailingFromSomePointOnLeavesWhatWasMadeBefore) {
  const std::uint64_t count = AllocationsOfAFullBuild();
  for (std::uint64_t k = 1; k <= count; ++k) {
    SCOPED_TRACE("allocations fail from the " + std::to_string(k) + "th on");
    velsim::Allocations().Arm(k, AllocationFaults::Mode::FromThenOn);
    PanelPtr panel(GetBatchFrame(nullptr, VELString("DataExchange")));
    EXPECT_EQ(panel == nullptr, k == 1);
    EXPECT_EQ(velsim::LiveDialogs(), k - 1) << "the panel and the widgets made before the failure";
    panel.reset();
    velsim::Allocations().Disarm();
    ExpectNothingLeftAlive();
  }
}

TEST_F(SessionTest, NoInnerFrameLeavesTheToolsFrameAloneAndUnplaced) {
  velsim::SetToolsFramesWithoutInnerFrame(true);
  PanelPtr panel(GetBatchFrame(nullptr, VELString("DataExchange")));
  ASSERT_NE(panel, nullptr);
  ExpectBuilt(*panel, "u...........");
}

TEST_F(SessionTest, NoRemoveButtonLeavesAPressOfAddWithoutEffect) {
  velsim::Allocations().Arm(13, AllocationFaults::Mode::Once);
  PanelPtr panel(GetBatchFrame(nullptr, VELString("DataExchange")));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(velsim::User(*panel).Press("_BtnAddFile"), velsim::Input::Delivered);
  EXPECT_TRUE(velsim::Boxes().empty());
}

}  // namespace
}  // namespace quondix::test
