// Files that velbatch writes (the parameters file, a picture, the trace, a recorded job):
// written whole or not at all, through a temporary file beside the target; or, where the
// target is a stream (standard output, a device, a pipe), written through as they go.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/Result.h"
#include "files/OutputPlace.h"

namespace velbatch {

// A file being written. Its content goes to a new temporary file in the target's
// directory (created exclusively under a short random name, never through a link), which
// Commit flushes to the disk and renames over the target. Until then the old file, if
// any, is unchanged; a file that is dropped uncommitted, or a run ended by SIGINT,
// SIGTERM, SIGHUP or SIGQUIT, leaves no temporary file behind. A link in the target's
// place is replaced, never followed, when it leads to a regular file.
//
// "-" is standard output, and a character device or a pipe (named or behind a link, on
// POSIX systems) is written through: a stream, which gets each write as it is made.
class OutputFile {
public:
  // Starts the file in the directory that `place` holds (OutputPlace: the directory as the
  // check of the run's files saw it), or, without a place, in its directory as it is now.
  // On failure: the reason, naming the temporary file that could not be made. A target
  // that is a directory, a dangling link or anything but a regular file or a stream is
  // refused, and so is one whose directory is no longer the one held.
  static Result<OutputFile> Begin(const std::string& path, std::shared_ptr<const OutputPlace> place = nullptr);
  OutputFile(OutputFile&&) noexcept;
  OutputFile& operator=(OutputFile&&) noexcept;
  ~OutputFile();

  // Appends to the file. On failure, of this write or an earlier one: the reason (which
  // Commit gives too).
  Status Write(std::string_view text);
  // Puts the whole file in the target's place, keeping the old file's permission bits
  // (a stream: ends it), unless its directory is no longer the one held. On failure: the
  // reason; the temporary file is removed and the old file unchanged.
  Status Commit();
  // True for a stream: what was written is out already, and there is no old file to keep.
  bool IsStream() const;

  // Where a file is written to: a new file that replaces the target, or a stream.
  class Sink;

private:
  explicit OutputFile(std::unique_ptr<Sink> sink);
  // Hands the text to the sink. On failure, of this write or an earlier one: the reason.
  Status Hand(std::string_view text);

  std::unique_ptr<Sink> _sink;
  std::string _buffer;  // what a replacing file has not handed to its sink yet
  Status _written;      // the first write that failed, if one has
};

// Writes the content whole through an OutputFile, in the place's directory when a place is
// given. On failure: the reason.
Status WriteWhole(const std::string& path, std::string_view content,
                  std::shared_ptr<const OutputPlace> place = nullptr);

// Readies the process for its file writes, once, at the start of the program: SIGINT,
// SIGTERM, SIGHUP and SIGQUIT remove the temporary files of unfinished writes before the
// run ends by the signal; a write past a file-size limit fails (and is reported) instead
// of ending the run by SIGXFSZ; and a closed standard stream keeps its number (POSIX),
// so that no file the run opens is taken for it.
void PrepareFileWrites();

}  // namespace velbatch
