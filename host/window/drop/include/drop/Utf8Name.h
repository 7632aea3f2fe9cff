// Whether a name is UTF-8, quick for the plain ASCII that most names are.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string_view>

namespace velbatch {

// True when the name is UTF-8; its ASCII is read eight bytes at a time, the rest as
// base/Shown.h's IsUtf8 reads it.
bool IsUtf8Name(std::string_view name);

}  // namespace velbatch
