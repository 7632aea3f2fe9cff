// The Unicode string: every displayed text, path and list cell.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstddef>

#include "VELFoundationExport.h"

namespace velsim {
class StringAccess;
}

class VELFOUNDATION_API VELUnicodeString {
public:
  VELUnicodeString() noexcept = default;
  // From 8-bit text; a null pointer gives the null string.
  VELUnicodeString(const char* text);
  VELUnicodeString(const VELUnicodeString& other) noexcept;
  VELUnicodeString(VELUnicodeString&& other) noexcept;
  VELUnicodeString& operator=(const VELUnicodeString& other) noexcept;
  VELUnicodeString& operator=(VELUnicodeString&& other) noexcept;
  VELUnicodeString& operator=(const char* text);
  ~VELUnicodeString();

  // Non-zero while the string holds no text, as when built empty.
  int IsNull() const noexcept { return _buffer == nullptr; }
  // The number of characters.
  int GetLengthInChar() const noexcept;

  // Non-zero when the text equals the 8-bit text.
  int operator==(const char* text) const noexcept;

  VELUnicodeString operator+(const char* text) const;
  VELUnicodeString operator+(const VELUnicodeString& other) const;

  // Makes the string the number written in the format ("%d": decimal). The result's
  // meaning is left open by the contract; callers ignore it.
  int BuildFromNum(int number, const char* format);

  // The text as 8-bit text, zero-terminated. It belongs to the string and stays valid
  // until the string changes or dies, however often it is asked.
  const char* ConvertToChar() const noexcept;

private:
  friend class velsim::StringAccess;
  struct Buffer;
  VELUnicodeString(const char* text, std::size_t byteCount);
  int GetLengthInByte() const noexcept;
  int operator==(const VELUnicodeString& other) const noexcept;
  explicit VELUnicodeString(Buffer* buffer) noexcept : _buffer(buffer) {}
  static Buffer* Concatenate(const char* left, std::size_t leftSize, const char* right, std::size_t rightSize);
  friend VELFOUNDATION_API VELUnicodeString operator+(const char* text, const VELUnicodeString& string);

  Buffer* _buffer = nullptr;
};

VELFOUNDATION_API VELUnicodeString operator+(const char* text, const VELUnicodeString& string);
