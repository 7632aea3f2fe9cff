// The fuzzers' scratch directory, and libFuzzer's paths kept where they were meant.
// SPDX-License-Identifier: Apache-2.0
#include "Scratch.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

#include "Require.h"

namespace quondix::fuzz {

namespace {

// A file system in memory, where there is one.
constexpr const char* kMemory = "/dev/shm";

// libFuzzer's own arguments with each path made absolute: it reads and writes them only
// after LLVMFuzzerInitialize, from the scratch directory. Its flags are "-name=value"; a
// finding goes where it would have gone, the working directory, unless one says where.
void MakePathsAbsolute(int& argc, char**& argv) {
  static std::vector<std::string> arguments;
  static std::vector<char*> pointers;
  constexpr std::string_view kArtifacts = "-artifact_prefix=";
  constexpr std::string_view kPathFlags[] = {
      kArtifacts, "-exact_artifact_path=", "-dict=", "-merge_control_file=", "-features_dir="};
  bool artifactsPlaced = false;
  for (int i = 0; i < argc; ++i) {
    std::string argument = argv[i];
    if (i > 0 && !argument.starts_with('-')) argument = std::filesystem::absolute(argument).string();
    for (const std::string_view flag : kPathFlags)
      if (argument.starts_with(flag))
        argument = std::string(flag) + std::filesystem::absolute(argument.substr(flag.size())).string();
    artifactsPlaced |= argument.starts_with(kArtifacts);
    arguments.push_back(std::move(argument));
  }
  if (!artifactsPlaced) arguments.push_back(std::string(kArtifacts) + (std::filesystem::current_path() / "").string());
  pointers.reserve(arguments.size() + 1);
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  argc = static_cast<int>(arguments.size());
  argv = pointers.data();
}

}  // namespace

std::string WorkInScratchDirectory(int& argc, char**& argv, const char* prefix, bool inMemory) {
  MakePathsAbsolute(argc, argv);
  std::error_code none;
  const std::filesystem::path parent = inMemory && std::filesystem::is_directory(kMemory, none)
                                           ? std::filesystem::path(kMemory)
                                           : std::filesystem::temp_directory_path();
  static std::string scratch = (parent / (std::string(prefix) + "-XXXXXX")).string();
  Require(::mkdtemp(scratch.data()) != nullptr && ::chdir(scratch.c_str()) == 0, "the fuzzer has a scratch directory");
  std::fprintf(stderr, "INFO: the fuzzer works in %s\n", scratch.c_str());
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
  });
  return scratch;
}

}  // namespace quondix::fuzz
