// The reader of the plain-text resource files: message catalogs and title files.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "VELFoundationExport.h"

namespace velsim {

// Why a file was refused: where, and what is wrong there.
struct VELFOUNDATION_API ResourceError {
  std::string file;
  int line = 0;  // 0 when the file as a whole is at fault (missing, unreadable)
  std::string reason;
  std::string Describe() const;
};

// The keys and texts of one file, read whole.
using ResourceTexts = std::map<std::string, std::string, std::less<>>;

struct ResourceParse {
  std::optional<ResourceTexts> texts;  // set when the whole file was read
  ResourceError error;                 // set when it was refused
};

// Parses the content of a resource file; `file` only names it in errors. The content is
// either read whole or refused at its first fault, never half-read. A UTF-8 byte-order
// mark at the start is skipped.
VELFOUNDATION_API ResourceParse ParseResourceText(std::string_view content, const std::string& file);
// Reads and parses the file at the path; anything but a regular file is refused unread.
VELFOUNDATION_API ResourceParse ReadResourceFile(const std::string& path);

}  // namespace velsim
