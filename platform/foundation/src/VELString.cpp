// The identifier string.
// SPDX-License-Identifier: Apache-2.0
#include "VELString.h"

// Holds text, taking a null pointer as the empty string.
VELString::VELString(const char* text) : _text(text ? text : "") {}

VELString& VELString::operator=(const char* text) {
  _text = text ? text : "";
  return *this;
}
