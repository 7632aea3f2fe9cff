// The translations' check: every language's resource files hold the English keys, no
// other key, and texts that keep what the English texts' line breaks, tabs and edge
// blanks mean.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quondix::resources {

// One fault: the file, the key (empty when the file as a whole is at fault) and what is
// wrong, said so that a translator knows what to change.
struct Finding {
  std::string file;
  std::string key;
  std::string problem;
  std::string Describe() const;
};

// Checks every language folder beneath the resource directory against en/, and en/'s own
// files for readability and empty texts. No finding: every language is complete.
std::vector<Finding> CheckResources(const std::filesystem::path& directory);

}  // namespace quondix::resources
