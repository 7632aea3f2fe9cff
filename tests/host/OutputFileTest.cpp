// Whole-or-nothing writes on every system: a rerun replaces the old file, a file written in
// many pieces holds exactly them, and a file goes into the directory that was checked or
// nowhere: one moved or replaced since its check, or made since, is not written.
// SPDX-License-Identifier: Apache-2.0
#ifdef _WIN32
#include <windows.h>
#endif

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "TempDirectory.h"
#include "files/OutputFile.h"

namespace velbatch {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

// Nothing in the directory but what the test made: no temporary file left.
::testing::AssertionResult Holds(const fs::path& directory, std::size_t entries) {
  std::size_t found = 0;
  for (const auto& entry : fs::directory_iterator(directory)) {
    if (entry.path().extension() == ".tmp") return ::testing::AssertionFailure() << "left " << entry.path();
    ++found;
  }
  if (found == entries) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << directory << " holds " << found << " entries, not " << entries;
}

// Whether the program runs under Wine, whose files do not all behave as Windows' do.
bool UnderWine() {
#ifdef _WIN32
  return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
#else
  return false;
#endif
}

class OutputFiles : public ::testing::Test {
protected:
  quondix::test::TempDirectory directory;
};

TEST_F(OutputFiles, ARerunReplacesTheOldFile) {
  const std::string path = directory.Text("p.json");
  ASSERT_TRUE(WriteWhole(path, "first\n"));
  const Status again = WriteWhole(path, "second\n");
  ASSERT_TRUE(again) << again.Fault().message;
  EXPECT_EQ(Read(directory.Path() / "p.json"), "second\n");
  EXPECT_TRUE(Holds(directory.Path(), 1));
}

// Small pieces past the size at which the gathered text is handed over, then one larger
// than it and a few more: the file holds them once each, in order.
TEST_F(OutputFiles, ManyPiecesMakeTheirConcatenation) {
  auto file = OutputFile::Begin(directory.Text("t.jsonl"));
  ASSERT_TRUE(file) << file.Fault().message;
  std::string expected;
  for (int piece = 0; piece < 1500; ++piece) {
    const std::size_t size = piece == 1490 ? std::size_t{100'000} : static_cast<std::size_t>(piece % 97 + 1);
    const std::string text(size, static_cast<char>('a' + piece % 26));
    ASSERT_TRUE(file->Write(text));
    expected += text;
  }
  ASSERT_TRUE(file->Commit());
  EXPECT_EQ(Read(directory.Path() / "t.jsonl"), expected);
}

class HeldPlaces : public OutputFiles {
protected:
  void SetUp() override {
    fs::create_directory(directory.Path() / "out");
    quondix::test::WriteFile(directory.Path() / "out" / "p.json", "old\n");
    place = OutputPlace::Hold(Target());
  }
  std::string Target() const { return directory.Text("out/p.json"); }
  // Moves the directory checked away and puts another in its place.
  ::testing::AssertionResult Swap() const {
    std::error_code refused;
    fs::rename(directory.Path() / "out", directory.Path() / "moved", refused);
    if (refused) return ::testing::AssertionFailure() << refused.message();
    fs::create_directory(directory.Path() / "out");
    return ::testing::AssertionSuccess();
  }
  ::testing::AssertionResult NothingWritten() const {
    if (Read(directory.Path() / "moved" / "p.json") != "old\n")
      return ::testing::AssertionFailure() << "the old file in the directory checked changed";
    if (!fs::is_empty(directory.Path() / "out"))
      return ::testing::AssertionFailure() << "the directory put in its place was written";
    return Holds(directory.Path() / "moved", 1);
  }
  std::shared_ptr<const OutputPlace> place;
};

constexpr const char* kNoLonger = "is no longer the one velbatch checked when the run started";

TEST_F(HeldPlaces, ADirectoryReplacedBeforeTheWriteIsNotWritten) {
  if (!Swap()) GTEST_SKIP() << "this system keeps a directory in use where it is";
  const auto file = OutputFile::Begin(Target(), place);
  ASSERT_FALSE(file);
  EXPECT_NE(file.Fault().message.find(kNoLonger), std::string::npos) << file.Fault().message;
  EXPECT_TRUE(NothingWritten());
}

TEST_F(HeldPlaces, ADirectoryReplacedDuringTheWriteIsNotWritten) {
  if (UnderWine())
    GTEST_SKIP() << "Wine moves a directory that holds an open file, as Windows does not, and then cannot remove "
                    "the file through its handle";
  auto file = OutputFile::Begin(Target(), place);
  ASSERT_TRUE(file) << file.Fault().message;
  ASSERT_TRUE(file->Write("new\n"));
  if (!Swap()) GTEST_SKIP() << "this system keeps a directory in use where it is";
  const Status committed = file->Commit();
  ASSERT_FALSE(committed);
  EXPECT_NE(committed.Fault().message.find(kNoLonger), std::string::npos) << committed.Fault().message;
  EXPECT_TRUE(NothingWritten());
}

TEST_F(OutputFiles, ADirectoryMadeAfterItsCheckIsNotWritten) {
  const std::string target = directory.Text("later/p.json");
  const auto place = OutputPlace::Hold(target);
  fs::create_directory(directory.Path() / "later");
  const Status written = WriteWhole(target, "new\n", place);
  ASSERT_FALSE(written);
  EXPECT_NE(written.Fault().message.find("did not exist when velbatch checked the run's files"), std::string::npos)
      << written.Fault().message;
  EXPECT_TRUE(fs::is_empty(directory.Path() / "later"));
}

}  // namespace
}  // namespace velbatch
