// What an OutputFile writes to, and the parts of it that each system makes: its own
// file in the target's place, or the device or pipe that the target names.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "files/OutputFile.h"
#include "files/OutputPlace.h"

namespace velbatch {

class OutputFile::Sink {
public:
  virtual ~Sink() = default;
  // Writes all of the text. On failure, of this write or an earlier one: the system's reason.
  virtual Status Write(std::string_view text) = 0;
  // Ends the file: a new file is put in the target's place, a stream is flushed and
  // closed. On failure, including an earlier failed write: the reason.
  virtual Status Finish() = 0;
  virtual bool IsStream() const = 0;
};

namespace output {

// The sink for a target with a file name in the place's directory, chosen by what is in
// its place (see OutputFile) and made relative to the directory held; on failure why the
// target cannot be written (a directory that is no longer the one held among the
// reasons). One for each system.
Result<std::unique_ptr<OutputFile::Sink>> OpenTarget(const std::filesystem::path& target,
                                                     std::shared_ptr<const OutputPlace> place);

// A short name of its own for a temporary file in the target's directory.
std::string TemporaryName();
std::string ErrnoText(int error);

}  // namespace output

}  // namespace velbatch
