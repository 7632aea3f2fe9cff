// The Windows side of file-system paths: UTF-8 to and from the UTF-16 that every call
// of the system takes, and the access check of the directory test. Windows only.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "VELFoundationExport.h"

namespace velsim {

// The UTF-16 form of UTF-8 text, for a call of the system; nullopt when the text is not
// valid UTF-8. Never goes through a code page.
VELFOUNDATION_API std::optional<std::wstring> WideOfUtf8(std::string_view text);
// The UTF-8 form of UTF-16 text from the system; nullopt when it holds an unpaired
// surrogate, which no UTF-8 text can carry.
VELFOUNDATION_API std::optional<std::string> Utf8OfWide(std::wstring_view text);

// True when the directory exists, is a directory, and this process's user may create
// files in it (the directory's access control list decides, as it does for a write).
// False on every failure to find out.
VELFOUNDATION_API bool IsWritableDirectory(const std::filesystem::path& directory);

}  // namespace velsim
