// What is known of a selection box, kept in a plain record after the box is gone: its
// name, style, filters, directories, selection and every step of its life.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "VELFileMenuExport.h"

namespace velsim::standin {
class SelectionBox;
}

namespace velsim {

// The style bit of a directory box; without it the box selects files.
inline constexpr std::uint32_t kDirectoryBoxStyle = 0x10000000u;

struct BoxFilter {
  std::string description;
  std::string pattern;
};

// What is known of one box, kept after the box is gone.
struct VELFILEMENU_API BoxRecord {
  std::string name;
  std::uint32_t style = 0;
  std::string parent;  // the parent's name
  std::vector<BoxFilter> filters;
  std::optional<std::string> startDirectory;  // set through SetCurrentDirectory
  std::string directory;                      // what GetCurrentDirectory reports
  std::vector<std::string> selection;
  bool visible = false;
  int shown = 0;
  int hidden = 0;
  int dismissed = 0;
  // Releases beyond the references taken with AddRef: 1 once the reference the service
  // handed out has been given up, however often its holder held the box meanwhile.
  int released = 0;
  int held = 0;  // references taken with AddRef and not yet given back
  bool destroyed = false;
  standin::SelectionBox* box = nullptr;  // null once destroyed

  bool IsDirectoryBox() const;
  // Open: made, shown, neither dismissed nor destroyed.
  bool IsOpen() const { return box && visible && dismissed == 0; }
};

}  // namespace velsim
