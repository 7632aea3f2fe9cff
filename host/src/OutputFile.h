// Files that velbatch writes (the parameters file, a picture, a recorded job): written
// whole or not at all.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velbatch {

// Writes the content to a new temporary file beside the path, then renames it over the
// path (a link there is replaced, never written through; anything else but a regular
// file is refused). On failure nothing is left behind and the old file, if any, is
// unchanged; the result is then the reason.
std::optional<std::string> WriteWhole(const std::string& path, std::string_view content);

}  // namespace velbatch
