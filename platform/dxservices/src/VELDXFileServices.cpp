// The directory test on the real file system (or the answer the session fixed for a path).
// SPDX-License-Identifier: Apache-2.0
#include "VELDXFileServices.h"

#include <filesystem>
#include <string>

#include "velsim/records/Utf8Paths.h"
#include "velsim/standin/Runtime.h"

#ifdef _WIN32
#include "velsim/records/WindowsPaths.h"
#else
#include <unistd.h>
#endif

namespace {

// Both separators name a directory level, as everywhere in the foundation services.
std::filesystem::path NativePath(const char* text) {
  std::string native(text);
#ifndef _WIN32
  for (char& c : native)
    if (c == '\\') c = '/';
#endif
  return velsim::PathFromUtf8(native);
}

bool Writable(const std::filesystem::path& directory) {
#ifdef _WIN32
  return velsim::IsWritableDirectory(directory);
#else
  return access(directory.c_str(), W_OK | X_OK) == 0;
#endif
}

int TestOnDisk(const char* text) {
  if (!*text) return 3;
  std::error_code error;
  const std::filesystem::path path = NativePath(text);
  const auto status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) return 3;
  if (!std::filesystem::is_directory(status)) return 1;
  return Writable(path) ? 0 : 2;
}

}  // namespace

int VELDXFileServices::IsAValidDirectory(VELUnicodeString& directory) {
  velsim::standin::Runtime& runtime = velsim::standin::Runtime::Get();
  const std::string text = directory.ConvertToChar();
  const auto fixed = runtime.directoryTestAnswers.find(text);
  const int result = fixed != runtime.directoryTestAnswers.end() ? fixed->second : TestOnDisk(text.c_str());
  runtime.journal.Record({"VELDXFileServices::IsAValidDirectory", {text}, std::int64_t{result}});
  return result;
}
