// The user's actions on named widgets and in the open selection box.
// SPDX-License-Identifier: Apache-2.0
#include "velsim/sim/User.h"

#include <utility>

#include "VELDlgCombo.h"
#include "VELDlgEditor.h"
#include "VELDlgMultiList.h"
#include "VELDlgPushButton.h"
#include "velsim/records/StringAccess.h"
#include "velsim/sim/Widgets.h"
#include "velsim/standin/DialogAccess.h"
#include "velsim/standin/EventLoop.h"
#include "velsim/standin/SelectionBox.h"

namespace velsim {

// The stand-in's machinery, which the control surface alone reaches.
using standin::BoxRegistry;
using standin::DialogAccess;
using standin::EventLoop;

Input Press(VELDlgPushButton& button) { return DialogAccess::Press(button); }
Input ChooseLine(VELDlgCombo& combo, int position) { return DialogAccess::ChooseLine(combo, position); }
Input SelectRows(VELDlgMultiList& list, const std::vector<int>& rows) { return DialogAccess::SelectRows(list, rows); }

// The velsim:: qualifier is needed: inside a member, the plain name finds User::Press, which hides
// the free function taking a button. ChooseLine and SelectRows below are qualified for the same
// reason. A missing, ambiguous or wrongly typed name throws from FindAs rather than giving an
// Input value.
Input User::Press(std::string_view button) { return velsim::Press(FindAs<VELDlgPushButton>(_root, button)); }

// Hands the activation notification to the event loop directly instead of going through
// DialogAccess::Press, so the result is Delivered whatever the handlers did. Only a failed
// look-up, which throws, prevents the sending.
Input User::PressPastTheMessage(std::string_view button) {
  VELDlgPushButton& found = FindAs<VELDlgPushButton>(_root, button);
  EventLoop::Get().Send(&found, found.GetPushBActivateNotification());
  return Input::Delivered;
}

Input User::ChooseLine(std::string_view combo, int position) {
  return velsim::ChooseLine(FindAs<VELDlgCombo>(_root, combo), position);
}

// Turns the text into a position by comparing it with each line's characters, and the first match
// wins: with lines A, B, B the text B chooses position 1. The later duplicate can be reached only
// through the overload that takes a position.
Input User::ChooseLine(std::string_view combo, std::string_view text) {
  VELDlgCombo& found = FindAs<VELDlgCombo>(_root, combo);
  const std::vector<VELUnicodeString>& lines = DialogAccess::Lines(found);
  for (std::size_t position = 0; position < lines.size(); ++position)
    if (text == lines[position].ConvertToChar()) return DialogAccess::ChooseLine(found, static_cast<int>(position));
  // A text that matches no line is reported as a result, unlike an unknown combo name, which
  // throws.
  return Input::Invalid;
}

Input User::SelectRows(std::string_view list, const std::vector<int>& rows) {
  return velsim::SelectRows(FindAs<VELDlgMultiList>(_root, list), rows);
}

Input User::Type(std::string_view editor, std::string_view text) {
  return DialogAccess::Type(FindAs<VELDlgEditor>(_root, editor), StringAccess::FromBytes(text));
}

BoxRecord* User::OpenBox() { return BoxRegistry::Get().OpenBox(); }

// Works only on an open directory box and returns false otherwise, leaving the box untouched. The
// file list is passed empty because only the directory is chosen.
bool User::ChooseDirectory(const std::string& directory) {
  BoxRecord* open = OpenBox();
  if (!open || !open->IsDirectoryBox()) return false;
  open->box->Choose(directory, {});
  return true;
}

// Takes the directory from the first path alone: C:/a/x and D:/b/y give C:/a. With no paths, the
// directory already in the box's record is kept. The overload below refuses a directory box.
bool User::ChooseFiles(std::vector<std::string> paths) {
  const BoxRecord* open = OpenBox();
  if (!open) return false;
  // Must be worked out before the call below, which moves the paths away.
  std::string directory = paths.empty() ? open->directory : DirectoryOf(paths.front());
  return ChooseFiles(std::move(directory), std::move(paths));
}

bool User::ChooseFiles(std::string directory, std::vector<std::string> paths) {
  BoxRecord* open = OpenBox();
  if (!open || open->IsDirectoryBox()) return false;
  open->box->Choose(std::move(directory), std::move(paths));
  return true;
}

namespace {

// The open box's notification as the user's input, or, past the modal message window,
// straight to the box's handlers.
Input SendFromOpenBox(VELNotification* (VELIFmuDialogBox::*notification)(), bool pastTheModal = false) {
  // Without an open box, or before the box has a dialog, nothing is sent and the result is
  // Invalid. The dialog is the sender on both routes; pastTheModal only decides whether
  // DialogAccess judges the input or the event loop gets it directly.
  BoxRecord* open = User::OpenBox();
  if (!open || !open->box->GetDialog()) return Input::Invalid;
  VELDialog& dialog = *open->box->GetDialog();
  VELNotification* sent = (open->box->*notification)();
  if (!pastTheModal) return DialogAccess::Send(dialog, sent);
  EventLoop::Get().Send(&dialog, sent);
  return Input::Delivered;
}

}  // namespace

Input User::Confirm() { return SendFromOpenBox(&VELIFmuDialogBox::GetOkNotification); }
Input User::Cancel() { return SendFromOpenBox(&VELIFmuDialogBox::GetCancelNotification); }

Input User::CancelPastTheMessage() { return SendFromOpenBox(&VELIFmuDialogBox::GetCancelNotification, true); }

// Cuts at the last separator of either kind and drops it: C:\out/a.txt gives C:\out, and /tmp/
// gives /tmp. A bare file name gives an empty string, and so does /a, whose only separator is the
// first character.
std::string DirectoryOf(const std::string& path) {
  const auto separator = path.find_last_of("/\\");
  return separator == std::string::npos ? std::string() : path.substr(0, separator);
}

}  // namespace velsim
