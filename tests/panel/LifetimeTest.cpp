// The panel's entry points and lifetime: factory, marker, catalog, resource file names.
// SPDX-License-Identifier: Apache-2.0
#include <cstring>

#include "PanelFixture.h"
#include "velsim/records/StringAccess.h"

namespace quondix::test {
namespace {

using velsim::AllocationFaults;

TEST_F(SessionTest, MarkerGivesOneOnEveryCall) {
  EXPECT_EQ(ZORVAND_QRXV_INTERNAL_Quondix(), 1);
  EXPECT_EQ(ZORVAND_QRXV_INTERNAL_Quondix(), 1);
}

// Arming comes right before the factory call, so the allocation that fails is the first one made
// from there on. The null result is the factory's whole report of the failure: no dialog is left
// alive and the catalog count stays at 0.
TEST_F(SessionTest, FailedAllocationInTheFactoryGivesNullAndConstructsNothing) {
  velsim::Allocations().Arm(1, AllocationFaults::Mode::Once);
  EXPECT_EQ(GetBatchFrame(nullptr, VELString(kPanelName)), nullptr);
  // Shows that the armed failure was really hit; a null returned for some other reason would not
  // pass.
  EXPECT_TRUE(velsim::Allocations().Reached());
  EXPECT_EQ(velsim::LiveDialogs(), 0u);
  EXPECT_EQ(velsim::CatalogLoads("VELDataExchangeBox"), 0);
}

TEST_F(SessionTest, PanelWithoutCatalogStaysEmptyAndStillUnloadsByName) {
  // Declared outside the inner block, so the panel is deleted while this session still stands, and
  // the two counts at the end are read after that deletion.
  velsim::Session other({"/nonexistent-resources", "en"});
  {
    PanelPtr panel(GetBatchFrame(nullptr, VELString(kPanelName)));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(velsim::Describe(*panel).children.empty());
    VELBatchParameters parameters;
    int status = 0;
    EXPECT_EQ(panel->FillParametersFile(parameters, status, nullptr), E_FAIL);
    EXPECT_TRUE(velsim::BatchCallsOf(parameters).empty());
    // Shows that the catalog was looked for and refused, not merely never asked for.
    ASSERT_FALSE(velsim::RefusedResourceFiles().empty());
  }
  EXPECT_EQ(velsim::CatalogLoads("VELDataExchangeBox"), 0);
  EXPECT_EQ(velsim::LiveDialogs(), 0u);
}

// The count is of loads not yet undone: two panels give 2, and each deletion takes off one, down
// to 0.
TEST_F(SessionTest, EachPanelLoadsTheCatalogOnceAndUnloadsItOnce) {
  PanelPtr first(GetBatchFrame(nullptr, VELString("First")));
  PanelPtr second(GetBatchFrame(nullptr, VELString("Second")));
  EXPECT_EQ(velsim::CatalogLoads("VELDataExchangeBox"), 2);
  first.reset();
  EXPECT_EQ(velsim::CatalogLoads("VELDataExchangeBox"), 1);
  // The other panel's texts stay as they were.
  EXPECT_EQ(velsim::Describe(velsim::Find(*second, kOptionsButton)).title, "Conversion options...");
  second.reset();
  EXPECT_EQ(velsim::CatalogLoads("VELDataExchangeBox"), 0);
}

TEST_F(PanelTest, ResourceFilenameIsThePanelsOwnAtAndBelowLevelZero) {
  EXPECT_STREQ(panel->GetResourceFilename(0), "VELDataExchangeBox");
  EXPECT_STREQ(panel->GetResourceFilename(-1), "VELDataExchangeBox");
  // The lowest int, written as a subtraction because 2147483648 does not fit an int.
  EXPECT_STREQ(panel->GetResourceFilename(-2147483647 - 1), "VELDataExchangeBox");
}

TEST_F(PanelTest, ResourceFilenameAboveZeroIsTheFrameChainShiftedByOne) {
  // The qualified call bypasses the panel's override, so level 1 of the panel is compared with
  // level 0 of the base class.
  EXPECT_STREQ(panel->GetResourceFilename(1), panel->VELDialog::GetResourceFilename(0));
  EXPECT_STREQ(panel->GetResourceFilename(1), "VELDlgFrame");
  EXPECT_STREQ(panel->GetResourceFilename(2), "VELDialog");
  EXPECT_EQ(panel->GetResourceFilename(100), nullptr);
}

TEST_F(PanelTest, AnswersAsAFrame) {
  EXPECT_TRUE(panel->IsA("VELDlgFrame"));
  EXPECT_TRUE(panel->IsAKindOf("VELDialog"));
  EXPECT_STREQ(panel->GetMetaObject()->GetClassName(), "VELDlgFrame");
}

TEST_F(PanelTest, PanelIsItsOwnNameAndAChildOfItsHostWindow) {
  EXPECT_STREQ(velsim::TextOf(panel->GetName()), kPanelName);
  EXPECT_EQ(velsim::Parent(*panel), nullptr);
}

}  // namespace
}  // namespace quondix::test
