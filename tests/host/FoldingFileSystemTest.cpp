// velbatch on a file system that folds case, as a USB disk's is: an exFAT image mounted
// through FUSE on a loop device, where each spelling of a name reports an inode of its
// own. Outputs that are one file there only in folded case are refused; apart, they run.
// Skipped, with the reason, where no such file system can be mounted (not root, no FUSE,
// no loop device, or the tools missing: scripts/install-dependencies installs them).
// SPDX-License-Identifier: Apache-2.0
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "TempDirectory.h"
#include "VelbatchRun.h"

namespace velbatch::test {
namespace {

namespace fs = std::filesystem;

// What a command printed, and whether it went through.
struct Ran {
  bool ok;
  std::string output;
};

Ran Shell(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>&1").c_str(), "r"), pclose);
  if (!pipe) return {false, "the shell could not be started"};
  std::string output;
  char buffer[512];
  while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe.get())) output.append(buffer, got);
  return {pclose(pipe.release()) == 0, output};
}

// An exFAT image of 16 MiB mounted for the test, and taken down after it.
class ExFat : public ::testing::Test {
protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a file system that folds case takes root";
    const std::string image = _work.Text("exfat.img");
    _mount = _work.Path() / "mnt";
    fs::create_directory(_mount);
    for (const char* tool : {"mkfs.exfat", "mount.exfat-fuse", "losetup"})
      if (!Shell(std::string("command -v ") + tool).ok)
        GTEST_SKIP() << tool << " is missing: scripts/install-dependencies installs exfatprogs and exfat-fuse";
    if (const Ran made = Shell("truncate -s 16M '" + image + "' && mkfs.exfat '" + image + "'"); !made.ok)
      GTEST_SKIP() << "no exFAT image could be made: " << made.output;
    const Ran attached = Shell("losetup -f --show '" + image + "'");
    if (!attached.ok) GTEST_SKIP() << "no loop device could take the image: " << attached.output;
    _device = attached.output.substr(0, attached.output.find('\n'));
    if (const Ran mounted = Shell("mount.exfat-fuse '" + _device + "' '" + _mount.string() + "'"); !mounted.ok)
      GTEST_SKIP() << "the image could not be mounted through FUSE: " << mounted.output;
    _mounted = true;
    fs::create_directories(_mount / "job" / "out");
    Touch(_mount / "job" / "a.VELPart");
    WriteFile(_mount / "job" / "job", std::string(kOneRow) + "export\n");
  }
  void TearDown() override {
    if (_mounted) Shell("umount '" + _mount.string() + "'");
    if (!_device.empty()) Shell("losetup -d '" + _device + "'");
  }
  fs::path Job() const { return _mount / "job"; }

private:
  quondix::test::TempDirectory _work;
  fs::path _mount;
  std::string _device;
  bool _mounted = false;
};

TEST_F(ExFat, OutputsOneInFoldedCaseAreRefused) {
  for (const auto& [outputs, says] :
       {std::pair<std::vector<std::string>, const char*>{{"--output", "A.json", "--trace", "a.json"},
                                                         "velbatch: --output and --trace name the same file"},
        {{"--output", "JOB"}, "velbatch: --output and the job script job name the same file"},
        {{"--output", "OUT/p.json", "--trace", "out/p.json"}, "velbatch: --output and --trace name the same file"}}) {
    std::vector<std::string> arguments = outputs;
    arguments.emplace_back("job");
    const Outcome run = Velbatch(arguments, Job());
    EXPECT_EQ(run.status, 2) << outputs[1] << ": " << run.err;
    EXPECT_TRUE(run.err.starts_with(says)) << run.err;
    EXPECT_EQ(ReadFile(Job() / "job"), std::string(kOneRow) + "export\n");
  }
  EXPECT_FALSE(fs::exists(Job() / "a.json"));
  EXPECT_TRUE(fs::is_empty(Job() / "out"));
}

TEST_F(ExFat, OutputsApartRun) {
  const Outcome run = Velbatch({"--output", "A.json", "--trace", "b.json", "job"}, Job());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(nlohmann::json::parse(ReadFile(Job() / "A.json")).at("input").size(), 1u);
}

}  // namespace
}  // namespace velbatch::test
