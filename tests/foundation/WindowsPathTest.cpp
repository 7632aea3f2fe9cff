// Paths on Windows: real paths as the system names them, names that no code page holds,
// the text conversions at the system's calls, and the directory test on the disk.
// SPDX-License-Identifier: Apache-2.0
#ifdef _WIN32
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>
// <windows.h> first, in a block of its own: the headers after it use its types.
#include <windows.h>

#include <sddl.h>

#include "TempDirectory.h"
#include "VELDXFileServices.h"
#include "VELGetRealPath.h"
#include "velsim/records/ResourceFile.h"
#include "velsim/records/WindowsPaths.h"
#include "velsim/sim/Session.h"

namespace quondix::test {
namespace {

// Latin, Greek, Japanese and a character beyond the basic plane: no code page has them all.
constexpr const char* kWideName =
    "Zeichnungen-\xc3\xa4\xc3\x9f-\xce\xa9\xce\xbc-\xe5\x9b\xb3\xe9\x9d\xa2-\xf0\x9f\x93\x90";

class WindowsPaths : public ::testing::Test {
protected:
  WindowsPaths() : _session({"", "en"}) {
    std::filesystem::create_directory(temp.Path() / "real");
    std::filesystem::create_directory(temp.Path() / velsim::PathFromUtf8(kWideName));
    std::ofstream(temp.Path() / "file.txt") << "not a directory";
  }

  // The real path of `path`, or "<none>" when it has none.
  static std::string RealPathOf(const std::string& path) {
    VELUnicodeString* real = nullptr;
    const HRESULT result = VELGetRealPath(VELUnicodeString(path.c_str()), &real, 0);
    const std::unique_ptr<VELUnicodeString> owned(real);
    return result == S_OK && owned ? owned->ConvertToChar() : "<none>";
  }

  TempDirectory temp;

private:
  velsim::Session _session;
};

TEST_F(WindowsPaths, RealPathIsTheSystemsNameForEveryWayOfWritingIt) {
  const std::string real = temp.Text("real");
  std::string slashes = real;
  for (char& c : slashes)
    if (c == '\\') c = '/';
  const std::string base = temp.Text();
  for (const std::string& path : {real, slashes, real + "\\", base + "\\.\\real\\..\\real", base + "/real\\."})
    EXPECT_EQ(RealPathOf(path), real) << path;
}

TEST_F(WindowsPaths, NamesOutsideEveryCodePageSurviveTheSystemsCalls) {
  const std::string wide = temp.Text(kWideName);
  EXPECT_EQ(RealPathOf(wide), wide);
  VELUnicodeString directory(wide.c_str());
  EXPECT_EQ(VELDXFileServices::IsAValidDirectory(directory), 0);
}

TEST_F(WindowsPaths, ResourceFilesAreReadFromDirectoriesOutsideEveryCodePage) {
  std::ofstream(temp.Path() / velsim::PathFromUtf8(kWideName) / "texts.catalog") << "Frame.Title = Title\n";
  const velsim::ResourceParse parse = velsim::ReadResourceFile(temp.Text(kWideName) + "\\texts.catalog");
  ASSERT_TRUE(parse) << parse.Fault().Describe();
  EXPECT_EQ(parse->at("Frame.Title"), "Title");
}

TEST_F(WindowsPaths, RealPathOfWhatDoesNotExistIsNone) {
  for (const std::string& path : {std::string(), temp.Text("missing"), temp.Text("missing\\..\\real\\..\\nothing")})
    EXPECT_EQ(RealPathOf(path), "<none>") << path;
}

// Leaves everyone the right to read and to pass through the directory, and no other.
::testing::AssertionResult OnlyReadable(const std::filesystem::path& directory) {
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  // A protected access list of one entry: everyone (WD) may read (FR) and pass (FX).
  const wchar_t* onlyRead = L"D:P(A;;FRFX;;;WD)";
  if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(onlyRead, SDDL_REVISION_1, &descriptor, nullptr))
    return ::testing::AssertionFailure() << "the access list could not be made: error " << GetLastError();
  const BOOL set = SetFileSecurityW(directory.c_str(), DACL_SECURITY_INFORMATION, descriptor);
  const DWORD error = GetLastError();
  LocalFree(descriptor);
  if (!set) return ::testing::AssertionFailure() << "the access list could not be set: error " << error;
  return ::testing::AssertionSuccess();
}

TEST_F(WindowsPaths, DirectoryTestOnTheDisk) {
  std::filesystem::create_directory(temp.Path() / "readonly");
  ASSERT_TRUE(OnlyReadable(temp.Path() / "readonly"));
  struct Case {
    std::string path;
    int result;
  };
  const Case cases[] = {{temp.Text("real"), 0},     {temp.Text("real") + "/", 0}, {temp.Text("readonly"), 2},
                        {temp.Text("file.txt"), 1}, {temp.Text("missing"), 3},    {"", 3}};
  for (const Case& c : cases) {
    VELUnicodeString directory(c.path.c_str());
    EXPECT_EQ(VELDXFileServices::IsAValidDirectory(directory), c.result) << c.path;
  }
}

TEST(WindowsText, ConvertsEveryCharacterAndRefusesWhatCannotBeConverted) {
  const std::optional<std::wstring> wide = velsim::WideOfUtf8(kWideName);
  ASSERT_TRUE(wide);
  EXPECT_EQ(velsim::Utf8OfWide(*wide), kWideName);
  EXPECT_EQ(velsim::WideOfUtf8("bad \xff byte"), std::nullopt);
  EXPECT_EQ(velsim::Utf8OfWide(std::wstring(L"lone ") + wchar_t(0xd800)), std::nullopt);
}

}  // namespace
}  // namespace quondix::test
#endif
