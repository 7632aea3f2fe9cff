// Running velbatch through the shell, with files for its three streams.
// SPDX-License-Identifier: Apache-2.0
#include "VelbatchRun.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace velbatch::test {

namespace fs = std::filesystem;

namespace {

// Makes one shell word of any text. Within single quotes only the quote itself is special, so it
// closes the quoting, adds an escaped quote and reopens: it's becomes 'it'\''s'. An empty word
// becomes '' and still counts as an argument.
std::string Quoted(const std::string& word) {
  std::string quoted = "'";
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

// A file that cannot be opened reads as an empty string, just as an empty one does.
std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

void WriteFile(const fs::path& path, std::string_view content) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

void Touch(const fs::path& path) { WriteFile(path, ""); }

// GCC 12 at -O3 takes the "text" + std::string of the command line for copies that may
// overlap (GCC bug 105329); nothing here overlaps.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
Outcome Velbatch(const std::vector<std::string>& arguments, const fs::path& directory, const std::string& input,
                 const fs::path& program, const Shell& shell) {
  const fs::path streams = directory / ".streams";
  fs::create_directories(streams);
  WriteFile(streams / "in", input);
  std::string command = "cd " + Quoted(directory) + " && " + shell.before + " " + Quoted(program);
  for (const std::string& argument : arguments) command += " " + Quoted(argument);
  const std::string output = shell.output.empty() ? (streams / "out").string() : shell.output;
  const std::string from = shell.input.empty() ? "<" + Quoted(streams / "in") : shell.input;
  command += " " + from + " >" + Quoted(output) + " 2>" + Quoted(streams / "err");
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(streams / "out"), ReadFile(streams / "err")};
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

HostTest::HostTest() {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "." + test->name();
  // Names of parameterized tests contain slashes, which would nest directories; with underscores
  // each test gets one folder directly under HOST_TEST_DIR.
  for (char& c : name)
    if (c == '/') c = '_';
  root = fs::path(HOST_TEST_DIR) / name;
  // Clears what an earlier run left, so old results cannot satisfy a test.
  fs::remove_all(root);
  fs::create_directories(root);
}

// Throws a parse error if the file is missing, since its text is then empty.
nlohmann::json HostTest::Parameters(const fs::path& path) { return nlohmann::json::parse(ReadFile(path)); }

std::vector<std::string> HostTest::InputPaths(const nlohmann::json& parameters) {
  std::vector<std::string> paths;
  for (const auto& entry : parameters.at("input")) paths.push_back(entry.at("path"));
  return paths;
}

// Takes the value of every argument in the output section, whatever its name, and skips folders.
std::vector<std::string> HostTest::Extensions(const nlohmann::json& parameters) {
  std::vector<std::string> values;
  for (const auto& entry : parameters.at("output"))
    if (entry.at("type") == "arg") values.push_back(entry.at("value"));
  return values;
}

JobFolder::JobFolder() {
  fs::create_directories(root / "out");
  Touch(root / "a.VELPart");
}

Outcome JobFolder::RunScript(std::string_view script, std::vector<std::string> options, const Shell& shell) {
  WriteFile(root / "job", script);
  options.emplace_back("job");
  return Velbatch(options, root, "", VELBATCH_FILE, shell);
}

}  // namespace velbatch::test
