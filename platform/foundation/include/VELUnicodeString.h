// The Unicode string: every displayed text, path and list cell. It holds UTF-8 text in a
// shared, immutable buffer, so copies are cheap and a conversion to 8-bit text is the
// buffer itself.
#pragma once

#include <cstddef>

#include "VELFoundationExport.h"

class VELFOUNDATION_API VELUnicodeString {
public:
  VELUnicodeString() noexcept = default;
  // From 8-bit text, read as UTF-8; a sequence that is not UTF-8 becomes U+FFFD, so the
  // string always holds valid UTF-8. A null pointer gives the null string.
  VELUnicodeString(const char* text);
  VELUnicodeString(const char* text, std::size_t byteCount);
  VELUnicodeString(const VELUnicodeString& other) noexcept;
  VELUnicodeString(VELUnicodeString&& other) noexcept;
  VELUnicodeString& operator=(const VELUnicodeString& other) noexcept;
  VELUnicodeString& operator=(VELUnicodeString&& other) noexcept;
  VELUnicodeString& operator=(const char* text);
  ~VELUnicodeString();

  // Non-zero while the string holds no text (built empty, or given an empty text).
  int IsNull() const noexcept { return _buffer == nullptr; }
  // The number of characters (Unicode code points).
  int GetLengthInChar() const noexcept;
  int GetLengthInByte() const noexcept;

  // Non-zero when the text equals the 8-bit text, byte for byte.
  int operator==(const char* text) const noexcept;
  int operator==(const VELUnicodeString& other) const noexcept;

  VELUnicodeString operator+(const char* text) const;
  VELUnicodeString operator+(const VELUnicodeString& other) const;

  // Makes the string the number written in the format, which must hold one integer
  // conversion ("%d"). Returns 0, or -1 with the string unchanged for any other format.
  int BuildFromNum(int number, const char* format);

  // The text as 8-bit UTF-8, zero-terminated, "" for the null string. It belongs to the
  // string and stays valid until the string changes or dies, however often it is asked.
  const char* ConvertToChar() const noexcept;

private:
  struct Buffer;
  explicit VELUnicodeString(Buffer* buffer) noexcept : _buffer(buffer) {}
  static Buffer* Concatenate(const char* left, std::size_t leftSize, const char* right,
                             std::size_t rightSize);
  friend VELFOUNDATION_API VELUnicodeString operator+(const char* text,
                                                      const VELUnicodeString& string);

  Buffer* _buffer = nullptr;
};

VELFOUNDATION_API VELUnicodeString operator+(const char* text, const VELUnicodeString& string);
