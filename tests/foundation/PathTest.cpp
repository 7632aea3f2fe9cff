// Path splitting and real-path resolution.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "VELGetRealPath.h"
#include "TempDirectory.h"
#include "VELSplitPath.h"
#include "velsim/Session.h"

namespace {

struct Split {
  int result;
  std::string directory, name;
};

Split SplitOf(const std::string& path) {
  char directory[VEL_SPLIT_PATH_BUFFER_SIZE];
  char name[VEL_SPLIT_PATH_BUFFER_SIZE];
  const int result = VELSplitPath(path.c_str(), directory, name);
  return {result, directory, name};
}

TEST(SplitPath, SplitsAtTheLastSeparatorOfEitherKind) {
  struct Case {
    const char* path;
    const char* directory;
    const char* name;
  };
  const Case cases[] = {
      {"C:\\parts\\a.VELPart", "C:\\parts", "a.VELPart"},
      {"/home/u/b.stp", "/home/u", "b.stp"},
      {"C:\\mixed/dir\\c.igs", "C:\\mixed/dir", "c.igs"},
      {"plain.dxf", "", "plain.dxf"},
      {"/root.stp", "", "root.stp"},
      {"C:\\dir\\", "C:\\dir", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    const Split split = SplitOf(c.path);
    EXPECT_EQ(split.result, 0) << c.path;
    EXPECT_EQ(split.directory, c.directory) << c.path;
    EXPECT_EQ(split.name, c.name) << c.path;
  }
}

TEST(SplitPath, TakesPartsUpToTheBufferAndRefusesLongerOnesWhole) {
  const std::string fits(VEL_SPLIT_PATH_BUFFER_SIZE - 1, 'd');
  const std::string tooLong(VEL_SPLIT_PATH_BUFFER_SIZE, 'd');
  EXPECT_EQ(SplitOf(fits + "/" + fits).result, 0);
  for (const std::string& path : {tooLong + "/f", "/d/" + tooLong, tooLong}) {
    const Split split = SplitOf(path);
    EXPECT_EQ(split.result, -1);
    EXPECT_EQ(split.directory, "");
    EXPECT_EQ(split.name, "");
  }
  EXPECT_EQ(VELSplitPath(nullptr, nullptr, nullptr), -1);
}

class RealPath : public ::testing::Test {
protected:
  RealPath() : _session({"", "en"}), root(_directory.Path()) {
    std::filesystem::create_directories(root / "real");
#ifndef _WIN32
    // Making a link takes a privilege on Windows; WindowsPathTest.cpp covers that side.
    std::filesystem::create_directory_symlink(root / "real", root / "link");
#endif
  }

private:
  velsim::Session _session;
  quondix::test::TempDirectory _directory;

protected:
  const std::filesystem::path root;
};

#ifndef _WIN32
TEST_F(RealPath, ResolvesLinksDotsAndBackslashesIntoANewString) {
  const std::string canonical = std::filesystem::canonical(root / "real").string();
  for (const std::string& path : {(root / "link").string(), (root / "real" / "." / ".." / "link").string(),
                                  root.string() + "\\link"}) {
    VELUnicodeString* real = nullptr;
    EXPECT_EQ(VELGetRealPath(VELUnicodeString(path.c_str()), &real, 0), S_OK) << path;
    ASSERT_NE(real, nullptr) << path;
    EXPECT_STREQ(real->ConvertToChar(), canonical.c_str());
    delete real;
  }
}
#endif

TEST_F(RealPath, StoresNothingForAPathThatCannotBeResolved) {
  for (const char* path : {"", "C:\\no\\such\\dir", "/no/such/quondix/dir"}) {
    VELUnicodeString* real = nullptr;
    EXPECT_EQ(VELGetRealPath(VELUnicodeString(path), &real, 0), E_FAIL) << path;
    EXPECT_EQ(real, nullptr);
  }
}

}  // namespace
