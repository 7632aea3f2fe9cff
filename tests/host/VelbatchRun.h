// Running velbatch as a user would, in a folder of its own: the arguments, standard
// input, and what it printed and returned.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace velbatch::test {

struct Outcome {
  int status;
  std::string out, err;
};

// What the shell does around the program: commands run before it (limits, signals),
// where its standard output goes instead of the file that Outcome::out is read from, and
// its standard input in place of `input`, as a redirection ("<&-" closes it).
struct Shell {
  std::string before;
  std::string output;
  std::string input = {};
};

// Runs the program (velbatch by default) in `directory`, standard input from `input`.
Outcome Velbatch(const std::vector<std::string>& arguments, const std::filesystem::path& directory,
                 const std::string& input = "", const std::filesystem::path& program = VELBATCH_FILE,
                 const Shell& shell = {});

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, std::string_view content);
// An empty placeholder file, with its directories.
void Touch(const std::filesystem::path& path);

// A fresh folder for the running test, beneath the build tree.
class HostTest : public ::testing::Test {
protected:
  HostTest();
  std::filesystem::path root;
  // The parameters file at the path, read as JSON.
  static nlohmann::json Parameters(const std::filesystem::path& path);
  // The paths of the input files and the values of the extensions, in order.
  static std::vector<std::string> InputPaths(const nlohmann::json& parameters);
  static std::vector<std::string> Extensions(const nlohmann::json& parameters);
};

// A script "job" in the test's folder, with a target directory "out" and a part file
// "a.VELPart".
class JobFolder : public HostTest {
protected:
  JobFolder();
  Outcome RunScript(std::string_view script, std::vector<std::string> options = {}, const Shell& shell = {});
};

// True in the sanitizers' build, whose checks need room of their own: an address space
// far larger than any limit leaves, and descriptors of their own.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif

// An old trace and an old parameters file, as a rerun finds them in its outputs' places.
inline constexpr std::string_view kOldTrace = "{\"call\": \"an old run's\"}\n";
inline constexpr std::string_view kOldParameters = "{\"format\": \"velbatch-parameters\", \"version\": 1}\n";

// The lines that choose "out" as the target and add "a.VELPart" as one row.
inline constexpr std::string_view kOneRow =
    "press _BtnBrowseTargetDir\nchoose out\nok\npress _BtnAddFile\nchoose a.VELPart\nok\n";

}  // namespace velbatch::test
