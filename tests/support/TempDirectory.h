// A directory of a test's own under the system's temporary directory, removed with
// everything in it when the test is over.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "velsim/records/Utf8Paths.h"

namespace quondix::test {

class TempDirectory {
public:
  // Makes a new, empty directory; a name already taken is never reused.
  TempDirectory() {
    std::random_device random;
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    do {
      _path = base / ("quondix-test-" + std::to_string(random()));
    } while (!std::filesystem::create_directory(_path));
  }
  ~TempDirectory() {
    std::error_code ignored;  // a test that failed half-way may have left anything in it
    std::filesystem::remove_all(_path, ignored);
  }
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;

  const std::filesystem::path& Path() const { return _path; }
  // The path of an entry in it, as UTF-8 text.
  std::string Text(const std::string& entry = {}) const {
    return velsim::Utf8OfPath(entry.empty() ? _path : _path / velsim::PathFromUtf8(entry));
  }

private:
  std::filesystem::path _path;
};

// Writes the file whole with its folders, as a test lays out the files it reads.
inline void WriteFile(const std::filesystem::path& file, const std::string& content) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
}

}  // namespace quondix::test
