// The identifier string: 8-bit text for names, catalog keys, patterns and settings names.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

#include "VELFoundationExport.h"

namespace velsim {
class StringAccess;
}

class VELFOUNDATION_API VELString {
public:
  VELString() = default;
  VELString(const char* text);
  VELString& operator=(const char* text);

private:
  friend class velsim::StringAccess;
  std::string _text;
};
