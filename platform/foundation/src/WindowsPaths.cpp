// UTF-8 and UTF-16 for the system's calls, and whether a directory may be written.
// SPDX-License-Identifier: Apache-2.0
#include "velsim/records/WindowsPaths.h"

#include <iterator>
#include <vector>

#include <utf8.h>

#include "velsim/records/WindowsHandle.h"

namespace velsim {

std::optional<std::wstring> WideOfUtf8(std::string_view text) {
  if (!utf8::is_valid(text.begin(), text.end())) return std::nullopt;
  std::wstring wide;
  utf8::unchecked::utf8to16(text.begin(), text.end(), std::back_inserter(wide));
  return wide;
}

std::optional<std::string> Utf8OfWide(std::wstring_view text) {
  std::string narrow;
  try {
    utf8::utf16to8(text.begin(), text.end(), std::back_inserter(narrow));
  } catch (const utf8::exception&) {
    return std::nullopt;
  }
  return narrow;
}

namespace {

// The owner, group and access list of a file, or an empty buffer.
std::vector<std::byte> SecurityOf(const wchar_t* path) {
  const SECURITY_INFORMATION parts =
      OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION;
  DWORD size = 0;
  if (GetFileSecurityW(path, parts, nullptr, 0, &size) || GetLastError() != ERROR_INSUFFICIENT_BUFFER) return {};
  std::vector<std::byte> descriptor(size);
  if (!GetFileSecurityW(path, parts, descriptor.data(), size, &size)) return {};
  return descriptor;
}

// This process's user as AccessCheck wants it: an impersonation token.
UniqueHandle ImpersonationToken() {
  HANDLE process = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY | TOKEN_DUPLICATE, &process)) return nullptr;
  const UniqueHandle owned(process);
  HANDLE impersonation = nullptr;
  if (!DuplicateToken(process, SecurityImpersonation, &impersonation)) return nullptr;
  return UniqueHandle(impersonation);
}

// Whether the descriptor grants the token the right to add a file.
bool MayAddFile(std::vector<std::byte>& descriptor, HANDLE token) {
  GENERIC_MAPPING mapping{FILE_GENERIC_READ, FILE_GENERIC_WRITE, FILE_GENERIC_EXECUTE, FILE_ALL_ACCESS};
  DWORD desired = FILE_ADD_FILE;
  MapGenericMask(&desired, &mapping);
  PRIVILEGE_SET privileges{};
  DWORD privilegesSize = sizeof privileges;
  DWORD granted = 0;
  BOOL allowed = FALSE;
  return AccessCheck(descriptor.data(), token, desired, &mapping, &privileges, &privilegesSize, &granted, &allowed) &&
         allowed;
}

}  // namespace

bool IsWritableDirectory(const std::filesystem::path& directory) {
  const DWORD attributes = GetFileAttributesW(directory.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) return false;
  std::vector<std::byte> descriptor = SecurityOf(directory.c_str());
  const UniqueHandle token = ImpersonationToken();
  return !descriptor.empty() && token && MayAddFile(descriptor, token.get());
}

}  // namespace velsim
