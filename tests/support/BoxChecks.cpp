// The checks of the selection boxes' lives.
// SPDX-License-Identifier: Apache-2.0
#include "BoxChecks.h"

#include <algorithm>
#include <vector>

#include "CallText.h"
#include "PanelFixture.h"
#include "velsim/sim/Observe.h"

namespace quondix::test {

namespace {

// The box's count of that step is `expected`.
::testing::AssertionResult Counted(const velsim::BoxRecord& box, const char* step, int count, int expected) {
  if (count == expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the box " << box.name << " was " << step << " " << count << " times, not "
                                       << expected;
}

// The box is destroyed and no handler holds it.
::testing::AssertionResult Gone(const velsim::BoxRecord& box) {
  // The two states are asked separately, since a box can be destroyed while a handler still counts
  // as holding it.
  if (!box.destroyed) return ::testing::AssertionFailure() << "the box " << box.name << " is still alive";
  if (box.held != 0) return ::testing::AssertionFailure() << "the box " << box.name << " is still held by a handler";
  return ::testing::AssertionSuccess();
}

}  // namespace

const velsim::BoxRecord& LastBox() { return *velsim::Boxes().back(); }

::testing::AssertionResult Closed(const velsim::BoxRecord& box) {
  // The expected number of hides depends on the kind of box: one for a directory box and none for
  // a file box.
  QUONDIX_RETURN_IF_FAILED(Counted(box, "hidden", box.hidden, box.IsDirectoryBox() ? 1 : 0));
  QUONDIX_RETURN_IF_FAILED(Counted(box, "dismissed", box.dismissed, 1));
  QUONDIX_RETURN_IF_FAILED(Counted(box, "released", box.released, 1));
  return Gone(box);
}

::testing::AssertionResult ClosedInOrder(const velsim::BoxRecord& box) {
  // Passing Closed first means that the box was dismissed and released exactly once, so only the
  // order is left to check.
  QUONDIX_RETURN_IF_FAILED(Closed(box));
  std::vector<std::string> calls;
  // JournalTexts has cut off the class prefix, leaving texts such as "Dismiss(name)". The
  // parenthesis before the name limits the match to calls with the name as their first argument.
  for (const std::string& call : JournalTexts(velsim::TheJournal(), "VELIFmuDialogBox::"))
    if (call.find("(" + box.name) != std::string::npos) calls.push_back(call);
  // The search runs backwards to find the latest Dismiss, as earlier boxes may have the same name.
  // With reverse iterators, dismiss + 1 is the call before it and dismiss - 1 the call after it:
  // for hide, Dismiss and Release at 5, 6 and 7, they point to 5 and 7.
  const auto dismiss = std::find(calls.rbegin(), calls.rend(), "Dismiss(" + box.name + ")");
  // Both neighbours must exist before they are read below: rbegin would mean no later call, and a
  // next step of rend no earlier one.
  if (dismiss == calls.rend() || dismiss == calls.rbegin() || dismiss + 1 == calls.rend())
    return ::testing::AssertionFailure() << "the journal holds no Dismiss of " << box.name << " between two calls";
  // A file box is never hidden, so this check is meant for directory boxes alone.
  if (*(dismiss + 1) != "SetVisibility(" + box.name + ", 4)")
    return ::testing::AssertionFailure() << "the box was not hidden just before its Dismiss, but " << *(dismiss + 1);
  if (*(dismiss - 1) != "Release(" + box.name + ")")
    return ::testing::AssertionFailure() << "the box was not released just after its Dismiss, but " << *(dismiss - 1);
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult EveryBoxGone() {
  for (const auto& box : velsim::Boxes()) {
    // A box that was shown must have gone through the whole closing. One that never was must have
    // no Dismiss and no Release, but it must be destroyed all the same.
    if (box->shown > 0) {
      QUONDIX_RETURN_IF_FAILED(Closed(*box));
      continue;
    }
    QUONDIX_RETURN_IF_FAILED(Counted(*box, "dismissed", box->dismissed, 0));
    QUONDIX_RETURN_IF_FAILED(Counted(*box, "released", box->released, 0));
    QUONDIX_RETURN_IF_FAILED(Gone(*box));
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult NextBoxStarts(velsim::User user, const char* button,
                                         const std::optional<std::string>& start) {
  QUONDIX_RETURN_IF_FAILED(Delivered(user.Press(button), std::string("the press of ") + button));
  const velsim::BoxRecord* box = velsim::User::OpenBox();
  if (!box) return ::testing::AssertionFailure() << "the press of " << button << " opened no box";
  const std::optional<std::string> started = box->startDirectory;
  // The box is cancelled before the comparison, so a wrong start directory is reported without
  // leaving the box open for the steps that follow.
  QUONDIX_RETURN_IF_FAILED(Delivered(velsim::User::Cancel(), "Cancel in the box"));
  // Two empty optionals are equal, but a missing directory differs from an empty string.
  if (started == start) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the box starts in " << started.value_or("no directory") << ", not in "
                                       << start.value_or("no directory");
}

}  // namespace quondix::test
