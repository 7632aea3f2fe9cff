// What the user and the host see of the toolkit, as plain records: a widget's grid cell,
// a list's columns, what became of a piece of input, and a message window as shown.
#pragma once

#include <string>

namespace velsim {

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
