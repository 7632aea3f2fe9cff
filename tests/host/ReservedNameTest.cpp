// The names that Windows reserves for its devices, in every directory and with any
// extension, and the names of a file's streams: no file of the host takes one there, and
// the refusal names the device or the colon. On other systems they are names as any other.
// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "TempDirectory.h"
#include "files/OutputFile.h"

namespace velbatch {
namespace {

struct Name {
  const char* name;
  const char* file;
  const char* device;  // what Windows takes it for; empty: a file
  friend void PrintTo(const Name& param, std::ostream* os) { *os << param.name; }
};

class ReservedNames : public ::testing::TestWithParam<Name> {};

TEST_P(ReservedNames, AreNoFilesOnWindows) {
  const quondix::test::TempDirectory directory;
  const Status written = WriteWhole(directory.Text(GetParam().file), "{}\n");
#ifdef _WIN32
  const std::string device = GetParam().device;
#else
  const std::string device;
#endif
  if (device.empty()) {
    EXPECT_TRUE(written) << written.Fault().message;
    return;
  }
  ASSERT_FALSE(written);
  EXPECT_TRUE(written.Fault().message.starts_with("it names the device " + device + ", as Windows reserves that name"))
      << written.Fault().message;
}

// A colon after the drive names a stream of a file on Windows: the output would go where
// no one looks, and a rename could not replace it.
TEST(OutputNames, WithAColonAreRefusedOnWindows) {
  const quondix::test::TempDirectory directory;
  for (const char* name : {"p.json:stream", "job.txt::$DATA"}) {
    const Status written = WriteWhole(directory.Text(name), "{}\n");
#ifdef _WIN32
    ASSERT_FALSE(written) << name;
    EXPECT_TRUE(written.Fault().message.starts_with("its name holds a colon, which Windows takes for a stream"))
        << written.Fault().message;
#else
    EXPECT_TRUE(written) << written.Fault().message;
#endif
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReservedNames,
                         ::testing::Values(Name{"Con", "CON", "CON"}, Name{"Nul", "NUL", "NUL"},
                                           Name{"AuxInLowerCase", "aux", "AUX"},
                                           Name{"PrnWithAnExtension", "Prn.json", "PRN"},
                                           Name{"Lpt1", "LPT1.txt", "LPT1"},
                                           Name{"Com9WithTwoExtensions", "com9.tar.gz", "COM9"},
                                           Name{"NulWithABlankBeforeItsExtension", "nul .json", "NUL"},
                                           Name{"ConsoleOutput", "CONOUT$", "CONOUT$"},
                                           Name{"ComWithASuperscriptDigit", "COM\xC2\xB9.json", "COM\xC2\xB9"},
                                           Name{"LongerThanADevice", "CONSOLE.json", ""}, Name{"Com0", "COM0.json", ""},
                                           Name{"Lpt10", "LPT10.json", ""}, Name{"DeviceAsAnExtension", "a.NUL", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velbatch
