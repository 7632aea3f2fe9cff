// Path splitting and real-path resolution, alone and in the scope of an export.
// SPDX-License-Identifier: Apache-2.0
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "TempDirectory.h"
#include "VELGetRealPath.h"
#include "VELSplitPath.h"
#include "velsim/records/SplitPathLimit.h"
#include "velsim/sim/Observe.h"
#include "velsim/sim/RealPathCacheScope.h"
#include "velsim/sim/Session.h"

namespace {

struct Split {
  std::string directory, name;
};

// The split into buffers exactly as large as the stand-in promises to fill, so that the
// sanitizer build catches a write past them.
Split SplitOf(const std::string& path) {
  const auto directory = std::make_unique<char[]>(velsim::kSplitPathBufferSize);
  const auto name = std::make_unique<char[]>(velsim::kSplitPathBufferSize);
  VELSplitPath(path.c_str(), directory.get(), name.get());
  return {directory.get(), name.get()};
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
      {"C:\\dir\\", "C:\\dir", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    const Split split = SplitOf(c.path);
    EXPECT_EQ(split.directory, c.directory) << c.path;
    EXPECT_EQ(split.name, c.name) << c.path;
  }
}

// A file at the root lies in the root itself: "Z:" alone would be the drive's current
// directory, and an empty part no directory at all.
TEST(SplitPath, KeepsTheRootOfARootLevelFile) {
  struct Case {
    const char* path;
    const char* directory;
  };
  const Case cases[] = {
      {"/root.stp", "/"}, {"\\root.stp", "\\"}, {"Z:\\x.VELPart", "Z:\\"}, {"c:/x.igs", "c:/"}, {"/", "/"},
  };
  for (const Case& c : cases) {
    const Split split = SplitOf(c.path);
    EXPECT_EQ(split.directory, c.directory) << c.path;
    EXPECT_EQ(c.directory + split.name, c.path) << c.path;
  }
}

TEST(SplitPath, TakesPartsUpToTheBufferAndLeavesBothEmptyForLongerOnes) {
  const std::string fits(velsim::kSplitPathBufferSize - 1, 'd');
  const std::string tooLong(velsim::kSplitPathBufferSize, 'd');
  const Split longest = SplitOf(fits + "/" + fits);
  EXPECT_EQ(longest.directory, fits);
  EXPECT_EQ(longest.name, fits);
  for (const std::string& path : {tooLong + "/f", "/d/" + tooLong, tooLong}) {
    const Split split = SplitOf(path);
    EXPECT_EQ(split.directory, "");
    EXPECT_EQ(split.name, "");
  }
  VELSplitPath(nullptr, nullptr, nullptr);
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
  for (const std::string& path :
       {(root / "link").string(), (root / "real" / "." / ".." / "link").string(), root.string() + "\\link"}) {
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

// A directory made while a scope is open stays unresolved in it: each path is asked of
// the system once per outermost scope, and outside one at every call.
TEST_F(RealPath, AScopeAnswersARepeatedPathFromItsFirstResolution) {
  const std::string later = (root / "later").string();
  const auto resolves = [&] {
    VELUnicodeString* real = nullptr;
    const HRESULT result = VELGetRealPath(VELUnicodeString(later.c_str()), &real, 0);
    delete real;
    return result == S_OK;
  };
  {
    const velsim::RealPathCacheScope outer;
    EXPECT_FALSE(resolves());
    std::filesystem::create_directory(later);
    {
      const velsim::RealPathCacheScope inner;
      EXPECT_FALSE(resolves()) << "the outer scope's answer holds in an inner one";
    }
    EXPECT_FALSE(resolves()) << "kept until the outermost scope closes";
  }
  EXPECT_TRUE(resolves()) << "outside a scope the system is asked";
  std::filesystem::remove(later);
  const velsim::RealPathCacheScope fresh;
  EXPECT_FALSE(resolves()) << "a new scope trusts nothing resolved before it";
  EXPECT_EQ(velsim::TheJournal().Calls("VELGetRealPath").size(), 5u)
      << "every call is recorded, answered from the scope or not";
}

}  // namespace
