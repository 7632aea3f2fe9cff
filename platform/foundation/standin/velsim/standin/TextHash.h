// A hash of texts that takes a view, for maps keyed by std::string: a look-up by a view
// or a C string makes no string of it.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <functional>
#include <string_view>

namespace velsim::standin {

struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

}  // namespace velsim::standin
