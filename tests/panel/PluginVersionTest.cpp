// The plug-in's version resource, read back from the built DLL with Windows' own functions
// (those behind the file's properties): the project's version, the product and the file.
// (Linux: a shared library has no version resource.)
// SPDX-License-Identifier: Apache-2.0
#ifdef _WIN32

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quondix::test {
namespace {

std::wstring Wide(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

// The version resource of the loaded Quondix.dll: the file the tests run against.
class PluginVersion : public ::testing::Test {
protected:
  void SetUp() override {
    const HMODULE plugin = GetModuleHandleW(L"Quondix.dll");
    ASSERT_NE(plugin, nullptr) << "Quondix.dll is not loaded";
    std::wstring file(MAX_PATH, L'\0');
    const DWORD length = GetModuleFileNameW(plugin, file.data(), static_cast<DWORD>(file.size()));
    ASSERT_GT(length, 0u);
    ASSERT_LT(length, file.size()) << "the path of Quondix.dll is too long";
    file.resize(length);
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
    ASSERT_GT(size, 0u) << "Quondix.dll has no version resource (error " << GetLastError() << ")";
    _resource.resize(size);
    ASSERT_TRUE(GetFileVersionInfoW(file.c_str(), 0, size, _resource.data()));
  }

  // The value under that path of the resource, or null.
  const void* Value(const std::wstring& path) {
    void* value = nullptr;
    UINT size = 0;
    return VerQueryValueW(_resource.data(), path.c_str(), &value, &size) && size > 0 ? value : nullptr;
  }
  // A text of the resource's string table, in the language it declares.
  std::wstring Text(const char* name) {
    const auto* translation = static_cast<const WORD*>(Value(L"\\VarFileInfo\\Translation"));
    if (!translation) return L"(no translation)";
    char block[9];
    std::snprintf(block, sizeof block, "%04x%04x", unsigned{translation[0]}, unsigned{translation[1]});
    const auto* text =
        static_cast<const wchar_t*>(Value(Wide(std::string("\\StringFileInfo\\") + block + "\\" + name)));
    return text ? std::wstring(text) : L"(none)";
  }

  std::vector<char> _resource;
};

TEST_F(PluginVersion, FixedPartGivesTheProjectsVersionForAFileAndTheProduct) {
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(Value(L"\\"));
  ASSERT_NE(fixed, nullptr);
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  const DWORD high = MAKELONG(QUONDIX_VERSION_MINOR, QUONDIX_VERSION_MAJOR);
  const DWORD low = MAKELONG(0, QUONDIX_VERSION_PATCH);
  EXPECT_EQ(fixed->dwFileVersionMS, high);
  EXPECT_EQ(fixed->dwFileVersionLS, low);
  EXPECT_EQ(fixed->dwProductVersionMS, high);
  EXPECT_EQ(fixed->dwProductVersionLS, low);
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_DLL));
  EXPECT_EQ(fixed->dwFileFlags & fixed->dwFileFlagsMask, 0u) << "a release is no debug, pre-release or patched build";
}

TEST_F(PluginVersion, TextsNameTheProductItsVersionTheFileItsMakerAndItsLicence) {
  const struct {
    const char* name;
    std::string expected;
  } cases[] = {
      {"ProductName", "Quondix"},
      {"ProductVersion", QUONDIX_VERSION},
      {"FileVersion", QUONDIX_VERSION},
      {"FileDescription", QUONDIX_DESCRIPTION},
      {"OriginalFilename", "Quondix.dll"},
      {"CompanyName", QUONDIX_MAKER},
      {"LegalCopyright", QUONDIX_LEGAL_COPYRIGHT},
  };
  for (const auto& entry : cases) EXPECT_EQ(Text(entry.name), Wide(entry.expected)) << entry.name;
}

}  // namespace
}  // namespace quondix::test

#endif
