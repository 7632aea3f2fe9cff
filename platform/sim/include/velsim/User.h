// The user in front of a panel: presses, choices in the combo and the list, and what is
// chosen and confirmed in the open selection box. Each action is one toolkit event.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "DialogAccess.h"
#include "SelectionBox.h"
#include "VELDialog.h"
#include "VELSimExport.h"

namespace velsim {

class VELSIM_API User {
public:
  explicit User(VELDialog& panel) : _panel(panel) {}

  // Presses the push button of that name (std::runtime_error when there is none).
  Input Press(std::string_view button);
  // Chooses the line of the format combo "ComExtOutput" by position or by its text;
  // position -1 leaves no line selected.
  Input ChooseFormat(int position);
  Input ChooseFormat(std::string_view label);
  // Makes the file list's selection exactly these rows.
  Input SelectRows(const std::vector<int>& rows);

  // The open selection box, or null.
  static BoxRecord* OpenBox();
  // In the open directory box: the directory. False when no directory box is open.
  static bool ChooseDirectory(const std::string& directory);
  // In the open file box: the files, the box then showing the first one's directory.
  // False when no file box is open.
  static bool ChooseFiles(const std::vector<std::string>& paths);
  // OK or Cancel in the open box; Invalid when no box is open.
  static Input Confirm();
  static Input Cancel();

private:
  VELDialog& _panel;
};

// The directory part of a path, as a file box shows it for a chosen file.
VELSIM_API std::string DirectoryOf(const std::string& path);

}  // namespace velsim
