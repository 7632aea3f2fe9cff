// The steps of a run, as the report of a failure that unwound them names them.
// SPDX-License-Identifier: Apache-2.0
#include "base/Doing.h"

#include <cstdio>
#include <exception>

namespace velbatch {

namespace {

// What the innermost step that an exception left was doing; empty while none has.
char gFailed[512];

}  // namespace

Doing::Doing(std::string_view what, std::string_view name, int line) noexcept
    : _what(what), _name(name), _line(line), _exceptions(std::uncaught_exceptions()) {}

Doing::~Doing() {
  if (std::uncaught_exceptions() <= _exceptions || gFailed[0] != '\0') return;
  const auto size = [](std::string_view text) { return static_cast<int>(text.size()); };
  if (_line > 0)
    std::snprintf(gFailed, sizeof gFailed, "%.*s %d of %.*s", size(_what), _what.data(), _line, size(_name),
                  _name.data());
  else if (!_name.empty())
    std::snprintf(gFailed, sizeof gFailed, "%.*s %.*s", size(_what), _what.data(), size(_name), _name.data());
  else std::snprintf(gFailed, sizeof gFailed, "%.*s", size(_what), _what.data());
}

std::string_view Doing::Failed() noexcept { return gFailed; }

}  // namespace velbatch
