// The UTF-8 check of a name, its plain ASCII eight bytes at a time.
// SPDX-License-Identifier: Apache-2.0
#include "drop/Utf8Name.h"

#include <cstdint>
#include <cstring>

#include "base/Shown.h"

namespace velbatch {

bool IsUtf8Name(std::string_view name) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080;
  std::size_t plain = 0;
  for (std::uint64_t eight = 0; plain + sizeof eight <= name.size(); plain += sizeof eight) {
    std::memcpy(&eight, name.data() + plain, sizeof eight);
    if (eight & kHighBits) return IsUtf8(name.substr(plain));
  }
  for (; plain < name.size(); ++plain)
    if (static_cast<unsigned char>(name[plain]) >= 0x80) return IsUtf8(name.substr(plain));
  return true;
}

}  // namespace velbatch
