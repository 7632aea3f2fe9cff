// Files that velbatch writes (the parameters file, a picture, the trace, a recorded job):
// written whole or not at all, through a temporary file beside the target.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Result.h"

namespace velbatch {

// A file being written: its content goes to a new temporary file in the target's
// directory (created exclusively under a short random name, never through a link), which
// Commit flushes to the disk and renames over the target. Until then the old file, if
// any, is unchanged; a file that is dropped uncommitted, or a run ended by SIGINT or
// SIGTERM, leaves no temporary file behind.
class OutputFile {
public:
  // Starts the file. On failure: the reason, naming the temporary file that could not
  // be made. A target that exists and is neither a regular file nor a link is refused.
  static Result<OutputFile> Begin(const std::string& path);
  OutputFile(OutputFile&&) noexcept;
  OutputFile& operator=(OutputFile&&) noexcept;
  ~OutputFile();

  // Appends to the file; false once any write failed (Commit then gives the reason).
  bool Write(std::string_view text);
  // Puts the whole file in the target's place, keeping the old file's permission bits.
  // On failure: the reason; the temporary file is removed and the old file unchanged.
  std::optional<std::string> Commit();

private:
  struct State;
  explicit OutputFile(std::unique_ptr<State> state);
  std::unique_ptr<State> _state;
};

// Writes the content whole through an OutputFile. On failure: the reason.
std::optional<std::string> WriteWhole(const std::string& path, std::string_view content);

// True when the two paths name one file as the system sees it: the same file when both
// exist, else the same name in the same directory (links and ".." resolved).
bool SameFile(const std::string& first, const std::string& second);

// Makes SIGINT and SIGTERM remove the temporary files of unfinished writes before the
// run ends by the signal. Called once, at the start of the program.
void RemoveTemporariesOnInterrupt();

}  // namespace velbatch
