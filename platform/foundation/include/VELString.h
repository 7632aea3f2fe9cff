// The identifier string: 8-bit text for names, catalog keys, patterns and settings names.
#pragma once

#include <string>

#include "VELFoundationExport.h"

class VELFOUNDATION_API VELString {
public:
  VELString() = default;
  VELString(const char* text);
  VELString& operator=(const char* text);

  // The text, zero-terminated; valid until the string changes or dies.
  const char* CastToCharPtr() const noexcept { return _text.c_str(); }
  int GetLengthInByte() const noexcept { return static_cast<int>(_text.size()); }
  int operator==(const char* text) const noexcept;
  int operator==(const VELString& other) const noexcept { return _text == other._text; }

private:
  std::string _text;
};
