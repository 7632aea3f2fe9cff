// Chosen paths as a selection box reports them, each system as it reads paths: made
// absolute from the job's directory, "." and ".." taken by name, an absolute path that is
// already normal kept as it stands; on Windows a \\?\ path kept as given, a
// drive-relative one taken on the job's drive or refused, and the other device paths
// refused, naming their form; and the names the panel cannot carry as themselves refused,
// naming them.
// SPDX-License-Identifier: Apache-2.0
#include "job/ChosenPath.h"

#include <gtest/gtest.h>

#include "velsim/records/Utf8Paths.h"

namespace velbatch {
namespace {

struct Chosen {
  const char* name;
  const char* word;
  const char* absolute;  // empty: refused, saying `says`
  const char* says = "";
  friend void PrintTo(const Chosen& param, std::ostream* os) { *os << param.name; }
};

class ChosenPaths : public ::testing::TestWithParam<Chosen> {};

TEST_P(ChosenPaths, AreMadeAbsoluteAsTheSystemReadsThem) {
#ifdef _WIN32
  const std::filesystem::path base = velsim::PathFromUtf8("Z:\\jobs\\today");
#else
  const std::filesystem::path base = "/jobs/today";
#endif
  const auto absolute = AbsolutePath(GetParam().word, base);
  if (*GetParam().absolute != '\0') {
    ASSERT_TRUE(absolute) << absolute.Fault().message;
    EXPECT_EQ(*absolute, GetParam().absolute);
    return;
  }
  ASSERT_FALSE(absolute) << *absolute;
  EXPECT_NE(absolute.Fault().message.find(GetParam().says), std::string::npos) << absolute.Fault().message;
}

#ifdef _WIN32
INSTANTIATE_TEST_SUITE_P(
    Windows, ChosenPaths,
    ::testing::Values(
        Chosen{"Relative", "parts\\a.VELPart", "Z:\\jobs\\today\\parts\\a.VELPart"},
        Chosen{"DotsAndSlashes", "../parts/./a.VELPart", "Z:\\jobs\\parts\\a.VELPart"},
        Chosen{"Absolute", "C:/in/a.VELPart", "C:\\in\\a.VELPart"},
        Chosen{"AbsoluteAndNormal", "c:\\in\\..a\\.b.VELPart", "c:\\in\\..a\\.b.VELPart"},
        Chosen{"AbsoluteWithDots", "C:\\in\\x\\..\\.\\a.VELPart", "C:\\in\\a.VELPart"},
        Chosen{"AbsoluteWithADoubledSeparator", "C:\\in\\\\a.VELPart", "C:\\in\\a.VELPart"},
        Chosen{"RootOfTheJobsDrive", "\\in\\a.VELPart", "Z:\\in\\a.VELPart"},
        Chosen{"UncShare", "\\\\server\\share\\a.VELPart", "\\\\server\\share\\a.VELPart"},
        Chosen{"TrailingSeparator", "C:\\out\\", "C:\\out"}, Chosen{"DriveRoot", "C:\\", "C:\\"},
        Chosen{"VerbatimAsGiven", "\\\\?\\Z:\\tmp\\..\\in\\a.VELPart.", "\\\\?\\Z:\\tmp\\..\\in\\a.VELPart."},
        Chosen{"DriveRelativeOnTheJobsDrive", "z:parts\\a.VELPart", "Z:\\jobs\\today\\parts\\a.VELPart"},
        Chosen{"DriveRelativeOnAnotherDrive", "C:foo.VELPart", "",
               "the path C:foo.VELPart is relative to the current directory of drive C:, which a job cannot know"},
        Chosen{"MixedSeparators", "C:\\in/a.VELPart", "C:\\in\\a.VELPart"},
        // Device paths name a device first: none is taken for a path on a drive.
        Chosen{"DevicePath", "\\\\.\\Z:\\dir\\a.VELPart", "",
               "the path \\\\.\\Z:\\dir\\a.VELPart starts with \\\\.\\, a Windows device path"},
        Chosen{"DevicePathWithSlashes", "\\\\.\\Z:/dir/a.VELPart", "", "starts with \\\\.\\, a Windows device path"},
        Chosen{"VerbatimInSlashes", "//?/Z:/dir/a.VELPart", "", "starts with //?/, a Windows device path"},
        Chosen{"VerbatimWithASlash", "\\\\?/Z:\\dir\\a.VELPart", "", "starts with \\\\?/, a Windows device path"},
        Chosen{"ObjectManagerPath", "\\??\\Z:\\dir\\a.VELPart", "", "starts with \\??\\, a Windows device path"}),
    [](const auto& info) { return std::string(info.param.name); });
#else
INSTANTIATE_TEST_SUITE_P(Posix, ChosenPaths,
                         ::testing::Values(Chosen{"Relative", "parts/a.VELPart", "/jobs/today/parts/a.VELPart"},
                                           Chosen{"Dots", "../parts/./a.VELPart", "/jobs/parts/a.VELPart"},
                                           Chosen{"Absolute", "/in/a.VELPart", "/in/a.VELPart"},
                                           Chosen{"AbsoluteAndNormal", "/in/..a/.b.VELPart", "/in/..a/.b.VELPart"},
                                           Chosen{"AbsoluteWithDots", "/in/x/.././a.VELPart", "/in/a.VELPart"},
                                           Chosen{"AbsoluteWithADoubledSeparator", "/in//a.VELPart", "/in/a.VELPart"},
                                           Chosen{"TrailingDot", "/out/.", "/out"},
                                           Chosen{"TrailingSeparator", "/out/", "/out"}, Chosen{"Root", "/", "/"},
                                           Chosen{"BackslashKept", "sub\\b.VELPart", "/jobs/today/sub\\b.VELPart"}),
                         [](const auto& info) { return std::string(info.param.name); });
#endif

TEST(ChosenPath, ARelativePathNeedsTheWorkingDirectory) {
  const auto absolute = AbsolutePath("a.VELPart", {});
  ASSERT_FALSE(absolute);
  EXPECT_EQ(absolute.Fault().message,
            "the relative path a.VELPart needs the working directory, which no longer exists; give an absolute path");
}

// The panel joins with a backslash and the parameters file takes one for a separator: on
// POSIX systems a backslash in a name would name another file.
TEST(ChosenPath, TheNamesThePanelCannotCarryAreRefused) {
#ifdef _WIN32
  EXPECT_TRUE(CheckNoBackslashInNames("C:\\in\\sub\\b.VELPart"));
#else
  EXPECT_TRUE(CheckNoBackslashInNames("/in/sub/b.VELPart"));
  const Status refused = CheckNoBackslashInNames("/in/sub\\b.VELPart");
  ASSERT_FALSE(refused);
  EXPECT_TRUE(refused.Fault().message.starts_with("the path /in/sub\\b.VELPart holds a backslash"))
      << refused.Fault().message;
#endif
}

}  // namespace
}  // namespace velbatch
