// What the panel suites ask of the selection boxes made in a session.
#pragma once

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "velsim/sim/Observe.h"
#include "velsim/sim/User.h"

namespace quondix::test {

// The box made last in the session; there must be one.
inline const velsim::BoxRecord& LastBox() { return *velsim::Boxes().back(); }

// Presses the button that opens a box and gives back where the new box starts (none
// when it was given no directory); the box is then cancelled.
inline std::optional<std::string> NextBoxStart(velsim::User user, const char* button) {
  EXPECT_EQ(user.Press(button), velsim::Input::Delivered);
  if (!velsim::User::OpenBox()) {
    ADD_FAILURE() << "the press of " << button << " opened no box";
    return std::nullopt;
  }
  std::optional<std::string> start = LastBox().startDirectory;
  EXPECT_EQ(velsim::User::Cancel(), velsim::Input::Delivered);
  return start;
}

}  // namespace quondix::test
