// What an OutputFile writes to, and the parts of it that each system makes: its own
// file in the target's place, or the device or pipe that the target names.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "files/OutputFile.h"

namespace velbatch {

class OutputFile::Sink {
public:
  virtual ~Sink() = default;
  // Writes all of the text; false once any write failed.
  virtual bool Write(std::string_view text) = 0;
  // Ends the file: a new file is put in the target's place, a stream is flushed and
  // closed. On failure, including an earlier failed write: the reason.
  virtual Status Finish() = 0;
  virtual bool IsStream() const = 0;
};

namespace output {

// The sink for a target with a file name, chosen by what is in its place (see
// OutputFile); on failure why the target cannot be written. One for each system.
Result<std::unique_ptr<OutputFile::Sink>> OpenTarget(const std::filesystem::path& target);

// A short name of its own for a temporary file in the target's directory.
std::string TemporaryName();
std::string ErrnoText(int error);

}  // namespace output

}  // namespace velbatch
