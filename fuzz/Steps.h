// The input of a fuzzer that decodes it as steps: read front to back, one byte a choice,
// so that a starting input can be written by hand as the list of its steps.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace quondix::fuzz {

// The input's bytes as the choices of its steps; past the end, every choice is the first one.
class Steps {
public:
  Steps(const std::uint8_t* data, std::size_t size) : _data(data), _size(size) {}
  bool More() const { return _next < _size; }
  std::uint8_t Byte() { return More() ? _data[_next++] : 0; }
  template <class T>
  T InRange(T lowest, T highest) {
    const auto choices = static_cast<std::uint64_t>(highest - lowest) + 1;
    return static_cast<T>(lowest + static_cast<T>(Byte() % choices));
  }
  bool Bool() { return Byte() & 1; }
  template <class T, std::size_t N>
  T Pick(const T (&values)[N]) {
    return values[Byte() % N];
  }
  // A length byte, then that many bytes.
  std::string Text(std::size_t most) {
    std::string text(InRange<std::size_t>(0, most), '\0');
    for (char& c : text) c = static_cast<char>(Byte());
    return text;
  }

private:
  const std::uint8_t* _data;
  std::size_t _size;
  std::size_t _next = 0;
};

}  // namespace quondix::fuzz
