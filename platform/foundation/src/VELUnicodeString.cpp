// The Unicode string: UTF-8 text in one reference-counted allocation, shared by copies.
// SPDX-License-Identifier: Apache-2.0
#include "VELUnicodeString.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <new>
#include <string>
#include <string_view>

#include <utf8.h>

#include "NumberFormat.h"

struct VELUnicodeString::Buffer {
  // A plain count: the stand-in, like the application it stands for, is used from the
  // host's user-interface thread only (its toolkit, runtime and journal take no locks),
  // and an atomic count made every copy a locked instruction, some thirty a row in the
  // export of a large job.
  unsigned references;
  std::size_t size;

  char* Data() noexcept { return reinterpret_cast<char*>(this + 1); }

  // A buffer for `size` bytes and the terminating zero; throws std::bad_alloc.
  static Buffer* Make(std::size_t size) {
    void* storage = ::operator new(sizeof(Buffer) + size + 1);
    Buffer* buffer = new (storage) Buffer{1u, size};
    buffer->Data()[size] = '\0';
    return buffer;
  }
  static Buffer* Copy(std::string_view text) {
    if (text.empty()) return nullptr;
    Buffer* buffer = Make(text.size());
    std::memcpy(buffer->Data(), text.data(), text.size());
    return buffer;
  }
  static Buffer* Share(Buffer* buffer) noexcept {
    if (buffer) ++buffer->references;
    return buffer;
  }
  static void Drop(Buffer* buffer) noexcept {
    if (buffer && --buffer->references == 0) {
      Forget(buffer);
      buffer->~Buffer();
      ::operator delete(buffer);
    }
  }

  // The buffers last made from 8-bit text, which a string made from the same text shares
  // as a copy of it would: the panel makes the cells of a job's rows from the split of
  // each path, so the directory of every file of a folder comes as the same text again, a
  // million times for a large job. The buffers are not held here: one that goes is
  // forgotten. Two, the latest first, as a file name is made between each two. The
  // stand-in's strings, like the application's, are used from its user-interface thread
  // alone.
  static Buffer* Recent(std::string_view text) noexcept {
    for (std::size_t at = 0; at < kRecent; ++at) {
      Buffer* buffer = recent[at];
      if (!buffer || buffer->size != text.size() || std::memcmp(buffer->Data(), text.data(), text.size()) != 0)
        continue;
      std::copy_backward(recent, recent + at, recent + at + 1);
      recent[0] = buffer;
      return Share(buffer);
    }
    return nullptr;
  }
  static Buffer* Remembered(Buffer* buffer) noexcept {
    std::copy_backward(recent, recent + kRecent - 1, recent + kRecent);
    recent[0] = buffer;
    return buffer;
  }
  static void Forget(const Buffer* buffer) noexcept {
    for (Buffer*& held : recent)
      if (held == buffer) held = nullptr;
  }
  static constexpr std::size_t kRecent = 2;
  static Buffer* recent[kRecent];
};

VELUnicodeString::Buffer* VELUnicodeString::Buffer::recent[kRecent] = {};

namespace {

std::string_view View(const char* text) { return text ? std::string_view(text) : std::string_view(); }

// The first byte that is not ASCII, or end. Paths and labels are mostly ASCII, and eight
// bytes tested at once keep the check cheap for the thousands of cells of a large job.
const char* SkipAscii(const char* text, const char* end) noexcept {
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  for (std::uint64_t word; end - text >= 8; text += 8) {
    std::memcpy(&word, text, sizeof word);
    if (word & kHighBits) break;
  }
  while (text != end && static_cast<unsigned char>(*text) < 0x80) ++text;
  return text;
}

bool IsValidUtf8(const char* text, const char* end) {
  const char* rest = SkipAscii(text, end);
  return rest == end || utf8::find_invalid(rest, end) == end;
}

}  // namespace

VELUnicodeString::VELUnicodeString(const char* text) : VELUnicodeString(text, text ? std::strlen(text) : 0) {}

VELUnicodeString::VELUnicodeString(const char* text, std::size_t byteCount) {
  if (!text || byteCount == 0) return;
  // A text made before was UTF-8.
  const std::string_view given(text, byteCount);
  if ((_buffer = Buffer::Recent(given))) return;
  const char* end = text + byteCount;
  if (IsValidUtf8(text, end)) {
    _buffer = Buffer::Remembered(Buffer::Copy(given));
    return;
  }
  std::string repaired;
  utf8::replace_invalid(text, end, std::back_inserter(repaired));
  _buffer = Buffer::Copy(repaired);
}

VELUnicodeString::VELUnicodeString(const VELUnicodeString& other) noexcept : _buffer(Buffer::Share(other._buffer)) {}

VELUnicodeString::VELUnicodeString(VELUnicodeString&& other) noexcept : _buffer(other._buffer) {
  other._buffer = nullptr;
}

// Sharing the other's buffer before dropping this one's makes a self-assignment safe.
// NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
VELUnicodeString& VELUnicodeString::operator=(const VELUnicodeString& other) noexcept {
  Buffer* shared = Buffer::Share(other._buffer);
  Buffer::Drop(_buffer);
  _buffer = shared;
  return *this;
}

VELUnicodeString& VELUnicodeString::operator=(VELUnicodeString&& other) noexcept {
  if (this != &other) {
    Buffer::Drop(_buffer);
    _buffer = other._buffer;
    other._buffer = nullptr;
  }
  return *this;
}

VELUnicodeString& VELUnicodeString::operator=(const char* text) { return *this = VELUnicodeString(text); }

VELUnicodeString::~VELUnicodeString() { Buffer::Drop(_buffer); }

int VELUnicodeString::GetLengthInChar() const noexcept {
  if (!_buffer) return 0;
  return static_cast<int>(utf8::unchecked::distance(_buffer->Data(), _buffer->Data() + _buffer->size));
}

int VELUnicodeString::GetLengthInByte() const noexcept { return _buffer ? static_cast<int>(_buffer->size) : 0; }

// Compared as the 8-bit texts are, up to the first zero: a look-up that tries label after
// label mostly ends at the first byte.
int VELUnicodeString::operator==(const char* text) const noexcept {
  const char* own = ConvertToChar();
  return text && own[0] == text[0] && std::strcmp(own, text) == 0;
}

int VELUnicodeString::operator==(const VELUnicodeString& other) const noexcept {
  return View(ConvertToChar()) == View(other.ConvertToChar());
}

VELUnicodeString::Buffer* VELUnicodeString::Concatenate(const char* left, std::size_t leftSize, const char* right,
                                                        std::size_t rightSize) {
  if (leftSize + rightSize == 0) return nullptr;
  Buffer* buffer = Buffer::Make(leftSize + rightSize);
  if (leftSize) std::memcpy(buffer->Data(), left, leftSize);
  if (rightSize) std::memcpy(buffer->Data() + leftSize, right, rightSize);
  return buffer;
}

// Text that is UTF-8 joins a string in one allocation; other text is first repaired into a
// string of its own.
VELUnicodeString VELUnicodeString::operator+(const char* text) const {
  const std::string_view right = View(text);
  if (!IsValidUtf8(right.data(), right.data() + right.size())) return *this + VELUnicodeString(text);
  if (right.empty()) return *this;
  return VELUnicodeString(
      Concatenate(ConvertToChar(), static_cast<std::size_t>(GetLengthInByte()), right.data(), right.size()));
}

VELUnicodeString VELUnicodeString::operator+(const VELUnicodeString& other) const {
  if (!other._buffer) return *this;
  if (!_buffer) return other;
  return VELUnicodeString(Concatenate(_buffer->Data(), _buffer->size, other._buffer->Data(), other._buffer->size));
}

VELUnicodeString operator+(const char* text, const VELUnicodeString& string) {
  const std::string_view left = View(text);
  if (!IsValidUtf8(left.data(), left.data() + left.size())) return VELUnicodeString(text) + string;
  if (left.empty()) return string;
  return VELUnicodeString(VELUnicodeString::Concatenate(left.data(), left.size(), string.ConvertToChar(),
                                                        static_cast<std::size_t>(string.GetLengthInByte())));
}

int VELUnicodeString::BuildFromNum(int number, const char* format) {
  char text[256];
  // Plain decimal, the form callers ask for, needs none of the formatting machinery:
  // numbering the rows of a large job took an eighth of the export's instructions.
  if (format && std::strcmp(format, "%d") == 0) {
    *this =
        VELUnicodeString(text, static_cast<std::size_t>(std::to_chars(text, text + sizeof text, number).ptr - text));
    return 0;
  }
  // A text too long for the buffer is refused from its length, before a byte is written:
  // a width of millions would otherwise be padded out only to be thrown away.
  const auto read = format ? velsim::NumberFormat::Read(format) : std::nullopt;
  if (!read || read->Length(number) >= sizeof text) return -1;
  *this = VELUnicodeString(text, static_cast<std::size_t>(read->Write(number, text) - text));
  return 0;
}

const char* VELUnicodeString::ConvertToChar() const noexcept { return _buffer ? _buffer->Data() : ""; }
