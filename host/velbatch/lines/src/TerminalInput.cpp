// Decoding what the terminal sends, byte by byte, with nothing dropped: libedit's own
// reading drops bytes that are not UTF-8, and takes C1 controls for editing keys.
// SPDX-License-Identifier: Apache-2.0
#include "lines/TerminalInput.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

namespace velbatch {

namespace {

// Where a byte that is no part of a UTF-8 character travels through libedit: the last
// 128 code points of the last private use plane, U+10FF80 for 0x80 to U+10FFFF for 0xFF.
constexpr char32_t kByteMarks = 0x10FF00;

volatile std::sig_atomic_t gHungUp = 0;

extern "C" void NoteHangUp(int) { gHungUp = 1; }

// The bytes read but not yet decoded: what followed a lead byte that proved to lead no
// character, at most three. Held without allocating, as libedit's C code calls for each.
struct Pending {
  unsigned char bytes[3];
  std::size_t count = 0;
} gPending;

// The next byte typed; -1 at the end of the input, on a failure, and once hung up.
int NextByte() {
  if (gPending.count > 0) {
    const unsigned char byte = gPending.bytes[0];
    std::copy(gPending.bytes + 1, gPending.bytes + gPending.count, gPending.bytes);
    --gPending.count;
    return byte;
  }
  for (;;) {
    if (gHungUp) return -1;
    unsigned char byte = 0;
    const ssize_t got = read(STDIN_FILENO, &byte, 1);
    if (got == 1) return byte;
    if (got == 0 || errno != EINTR) return -1;
  }
}

// How many continuation bytes follow a lead byte, and the range of the first of them
// (which rules out overlong forms, surrogates and codes past U+10FFFF); none for a byte
// that leads no character.
struct Lead {
  int continuations;
  unsigned char low = 0x80, high = 0xBF;
};

Lead LeadOf(unsigned char byte) {
  if (byte >= 0xC2 && byte <= 0xDF) return {1};
  if (byte == 0xE0) return {2, 0xA0};
  if (byte == 0xED) return {2, 0x80, 0x9F};
  if (byte >= 0xE1 && byte <= 0xEF) return {2};
  if (byte == 0xF0) return {3, 0x90};
  if (byte >= 0xF1 && byte <= 0xF3) return {3};
  if (byte == 0xF4) return {3, 0x80, 0x8F};
  return {0};
}

// The mark of the byte: a byte that travels as a character of its own.
int Mark(int byte) { return static_cast<int>(kByteMarks + static_cast<unsigned>(byte)); }

// The bytes read after a lead are read again, before any that follow them.
void ReadAgain(const unsigned char* read, std::size_t count) {
  std::copy_backward(gPending.bytes, gPending.bytes + gPending.count, gPending.bytes + gPending.count + count);
  std::copy(read, read + count, gPending.bytes);
  gPending.count += count;
}

}  // namespace

int ReadTypedCharacter(std::FILE*) {
  const int lead = NextByte();
  if (lead < 0) return EOF;
  if (lead < 0x80) return lead;
  const Lead expected = LeadOf(static_cast<unsigned char>(lead));
  if (expected.continuations == 0) return Mark(lead);
  char32_t code = static_cast<unsigned>(lead) & (0x3Fu >> expected.continuations);
  unsigned char read[3];
  std::size_t count = 0;
  for (int i = 0; i < expected.continuations; ++i) {
    const int next = NextByte();
    const unsigned char low = i == 0 ? expected.low : 0x80, high = i == 0 ? expected.high : 0xBF;
    if (next >= 0) read[count++] = static_cast<unsigned char>(next);
    if (next < low || next > high) {
      // No character: the lead stands for itself, and what followed it is read again.
      ReadAgain(read, count);
      return Mark(lead);
    }
    code = code << 6 | (static_cast<unsigned>(next) & 0x3F);
  }
  // A character typed among the marks themselves (U+10FF80 to U+10FFFF) travels as its
  // bytes, each a mark of its own, so that TypedLine gives it back as it was typed.
  if (code >= kByteMarks + 0x80) {
    ReadAgain(read, count);
    return Mark(lead);
  }
  return static_cast<int>(code);
}

std::string TypedLine(std::string line) {
  // A mark's UTF-8 form: F4 8F BE 80 to F4 8F BE BF for 0x80 to 0xBF, F4 8F BF 80 to
  // F4 8F BF BF for 0xC0 to 0xFF.
  std::string typed;
  typed.reserve(line.size());
  for (std::size_t at = 0; at < line.size(); ++at) {
    const bool mark = line.compare(at, 2, "\xF4\x8F") == 0 && at + 3 < line.size() &&
                      (line[at + 2] == '\xBE' || line[at + 2] == '\xBF');
    if (!mark) {
      typed += line[at];
      continue;
    }
    typed += static_cast<char>(static_cast<unsigned char>(line[at + 3]) + (line[at + 2] == '\xBF' ? 0x40 : 0));
    at += 3;
  }
  return typed;
}

HangUpEndsTheInput::HangUpEndsTheInput() {
  gHungUp = 0;
  struct sigaction noted = {};
  noted.sa_handler = NoteHangUp;  // no SA_RESTART: the read waiting at the prompt ends
  sigemptyset(&noted.sa_mask);
  sigaction(SIGHUP, &noted, &_before);
}

HangUpEndsTheInput::~HangUpEndsTheInput() { sigaction(SIGHUP, &_before, nullptr); }

}  // namespace velbatch
