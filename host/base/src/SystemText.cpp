// The system's texts for its error codes, on Windows.
// SPDX-License-Identifier: Apache-2.0
#include "base/SystemText.h"

#include <windows.h>

#include <filesystem>

namespace velbatch {

std::string WindowsErrorText(unsigned long code) {
  wchar_t* text = nullptr;
  // The system allocates the buffer and stores its address in `text`, hence the cast. Inserts are
  // ignored because no arguments are passed for them.
  const DWORD length =
      FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring message = length ? std::wstring(text, length) : L"error " + std::to_wstring(code);
  // The message is a copy by now; when the call failed, `text` is still null, which LocalFree
  // accepts.
  LocalFree(text);
  while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' || message.back() == L'.'))
    message.pop_back();
  const std::u8string utf8 = std::filesystem::path(message).u8string();
  return std::string(utf8.begin(), utf8.end());
}

}  // namespace velbatch
