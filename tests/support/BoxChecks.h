// What every suite asks of the selection boxes made in a session: how a box closes, that
// every box is gone at the end, and where the next one starts.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "velsim/records/BoxRecord.h"
#include "velsim/sim/User.h"

namespace quondix::test {

// The box made last in the session; there must be one.
const velsim::BoxRecord& LastBox();

// The box was closed once, as the panel closes a box: a directory box hidden first, a
// file box never; dismissed and released exactly once; held by no handler; and gone.
::testing::AssertionResult Closed(const velsim::BoxRecord& box);

// Closed, and the journal shows the directory box's last three steps in their order:
// hidden, dismissed, released. Boxes share their name in the journal, so the box must be
// the latest of its name.
::testing::AssertionResult ClosedInOrder(const velsim::BoxRecord& box);

// Every box of the session is gone: each one the panel was handed (and so showed) is
// Closed, and one the service could not finish was neither dismissed nor released.
::testing::AssertionResult EveryBoxGone();

// The press of that button opens a box that starts in `start` (nullopt: the box was given
// no directory); the box is then cancelled.
::testing::AssertionResult NextBoxStarts(velsim::User user, const char* button,
                                         const std::optional<std::string>& start);

}  // namespace quondix::test
