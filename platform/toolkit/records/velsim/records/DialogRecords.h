// What the user and the host see of the toolkit, as plain records: its values for
// sensitivity, visibility and appending, a widget's grid cell, a list's columns, what
// became of a piece of input, and a message window as shown.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

namespace velsim {

// The toolkit's values, named once for the stand-in and the users of the control
// surface; the application's headers give them no names.
inline constexpr unsigned long kEnabled = 8;  // sensitivity; any other value but kDisabled enables too
inline constexpr unsigned long kDisabled = 16;
inline constexpr unsigned long kShown = 2;  // visibility
inline constexpr unsigned long kHidden = 4;
inline constexpr unsigned long kAppend = 64;  // the mode of a line added to a combo or a list

struct GridPlacement {
  int row, column, columns, rows;
  unsigned justification;
};

struct ListColumn {
  std::string title;
  int width;
};

// What became of a piece of user input.
enum class Input {
  Delivered,  // the widget took it and sent its notification
  Disabled,   // the widget is disabled: nothing happened, as on screen
  Blocked,    // a modal message window is shown: nothing reached the widget
  Invalid,    // the input names nothing of the widget (a line or row that is not there)
};

struct ShownMessage {
  std::string window;  // the message window's name
  std::string title;
  std::string text;
};

}  // namespace velsim
