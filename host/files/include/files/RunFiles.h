// The files of a run, what it writes and what it reads, each named by the part it plays,
// and the rule between them: a file that the run writes is no other file of the run.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/Result.h"

namespace velbatch {

struct RunFile {
  std::string path;  // UTF-8
  std::string role;  // as a message names it: "--output", "the job script job.txt"
  // True for a file that the run writes under this name, putting a new file in its
  // place; false for one it only reads, and for a stream it writes as it is (the
  // standard output).
  bool output = true;
};

using RunFiles = std::vector<RunFile>;

// Refuses `file` when it names the same file (SameFile) as one of `files`, where one of
// the two is an output that would replace it: "A and B name the same file; ...", ready
// to print (long paths cut, control characters escaped), with kBadScript.
// Two streams (a terminal, a pipe, /dev/null) are never refused: nothing is replaced.
Status Clash(const RunFile& file, std::span<const RunFile> files);

// Refuses the first of `files` that clashes with one before it.
Status FirstClash(std::span<const RunFile> files);

// The panel's resource files, as the session reads them: every path where it has looked
// for one so far, as a file made there would be read.
RunFiles SessionResourceFiles();

// The standard streams, as files of the run: what they are redirected to is read or
// written as it is, so no output may take its place. None on Windows.
RunFiles StandardStreams();

}  // namespace velbatch
