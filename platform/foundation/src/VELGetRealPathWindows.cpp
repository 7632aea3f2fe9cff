// Real-path resolution on Windows: the system opens the path and names the file it
// reached, links and all; the text crosses to and from UTF-16 at the call.
// SPDX-License-Identifier: Apache-2.0
#include <string_view>

#include "RealPathResolution.h"
#include "velsim/records/WindowsHandle.h"
#include "velsim/records/WindowsPaths.h"

namespace velsim {
namespace {

// Opens a file or a directory only to ask its name; null when it cannot be opened.
UniqueHandle OpenForName(const std::wstring& path) {
  const DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  // Backup semantics let a directory be opened at all.
  HANDLE handle = CreateFileW(path.c_str(), 0, share, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  return UniqueHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

// The final name of an open file, "\\?\" prefix and all; empty on failure.
std::wstring FinalName(HANDLE file) {
  const DWORD flags = FILE_NAME_NORMALIZED | VOLUME_NAME_DOS;
  std::wstring name(MAX_PATH, L'\0');
  DWORD length = GetFinalPathNameByHandleW(file, name.data(), static_cast<DWORD>(name.size()), flags);
  if (length >= name.size()) {
    // The buffer was too small, and the length asked for counts the terminating zero.
    name.resize(length);
    length = GetFinalPathNameByHandleW(file, name.data(), static_cast<DWORD>(name.size()), flags);
    if (length >= name.size()) return {};
  }
  name.resize(length);
  return name;
}

// The name as users write it: "C:\dir" for "\\?\C:\dir", "\\server\share" for
// "\\?\UNC\server\share"; any other form is kept whole.
std::wstring UsualForm(const std::wstring& name) {
  constexpr std::wstring_view unc = L"\\\\?\\UNC\\";
  constexpr std::wstring_view local = L"\\\\?\\";
  const std::wstring_view view(name);
  if (view.starts_with(unc)) return L"\\\\" + std::wstring(view.substr(unc.size()));
  const bool drive = view.size() >= local.size() + 2 && view[local.size() + 1] == L':';
  if (view.starts_with(local) && drive) return std::wstring(view.substr(local.size()));
  return name;
}

}  // namespace

std::string ResolveRealPath(const std::string& path) {
  const std::optional<std::wstring> wide = WideOfUtf8(path);
  if (!wide || wide->empty()) return {};
  const UniqueHandle file = OpenForName(*wide);
  if (!file) return {};
  const std::wstring name = FinalName(file.get());
  if (name.empty()) return {};
  return Utf8OfWide(UsualForm(name)).value_or(std::string());
}

}  // namespace velsim
