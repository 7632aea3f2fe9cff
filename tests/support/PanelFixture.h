// The standard fixture: a session of the stand-in with the panel's resources, a panel
// made through the factory, the user in front of it, and the checks after every test
// that nothing is left alive or pending.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PanelWidgets.h"
#include "VELBatchFrame.h"
#include "VELDataExchangeBox.h"
#include "velsim/sim/Observe.h"
#include "velsim/sim/Session.h"
#include "velsim/sim/User.h"
#include "velsim/sim/Widgets.h"

// Returns the failure of a check (a ::testing::AssertionResult) from the function it is
// in, which gives one too; goes on after a success. A helper that chains checks so fails
// once, with the reason of the first that failed, at its caller's line.
#define QUONDIX_RETURN_IF_FAILED(check)                                                                 \
  do {                                                                                                  \
    if (::testing::AssertionResult quondix_checked = (check); !quondix_checked) return quondix_checked; \
  } while (false)

namespace quondix::test {

// The resources as built beside the programs.
inline std::string ResourceDirectory() { return QUONDIX_RESOURCE_DIR; }

// No widget is alive, no destruction pending, no message window shown, and every box of
// the session is gone (EveryBoxGone).
::testing::AssertionResult NothingLeftAlive();

// Success when the input was delivered; otherwise what became of `what`.
::testing::AssertionResult Delivered(velsim::Input input, const std::string& what);

// The user's shortcuts. Each gives success, or the first step that failed and why, for
// the caller's ASSERT_TRUE, so that a failure stops the test at the calling line.
// As the user of that panel: opens the directory box, chooses the directory (which the
// directory test answers with `testResult`), confirms.
::testing::AssertionResult ChooseTarget(VELDialog& panel, const std::string& directory, int testResult = 0);
// As the user of that panel: opens the file box, chooses the files, confirms.
::testing::AssertionResult AddFiles(VELDialog& panel, const std::vector<std::string>& paths);

class SessionTest : public ::testing::Test {
protected:
  SessionTest() : _session({ResourceDirectory(), "en"}) {}
  // No widget outlives the test, and nothing waits for destruction.
  void TearDown() override { EXPECT_TRUE(NothingLeftAlive()); }

private:
  velsim::Session _session;
};

class PanelTest : public SessionTest {
protected:
  void SetUp() override {
    panel = MakePanel();
    ASSERT_NE(panel, nullptr);
  }
  void TearDown() override {
    panel.reset();
    SessionTest::TearDown();
  }

  static PanelPtr MakePanel(const char* name = kPanelName) { return PanelPtr(GetBatchFrame(nullptr, VELString(name))); }
  PanelUser User() { return PanelUser(*panel); }
  velsim::WidgetView View(const char* name) const { return velsim::Describe(velsim::Find(*panel, name)); }
  std::vector<std::vector<std::string>> Rows() const { return View(kFileList).list->rows; }

  ::testing::AssertionResult ChooseTarget(const std::string& directory, int testResult = 0) {
    return quondix::test::ChooseTarget(*panel, directory, testResult);
  }
  ::testing::AssertionResult AddFiles(const std::vector<std::string>& paths) {
    return quondix::test::AddFiles(*panel, paths);
  }

  PanelPtr panel;
};

}  // namespace quondix::test
