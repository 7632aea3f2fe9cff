// The files of a run, what it writes and what it reads, each named by the part it plays,
// and the rule between them: a file that the run writes is no other file of the run.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/Result.h"
#include "files/OutputPlace.h"

namespace velbatch {

// The kind of file that an output writes, and so the one kind of file it may take the
// place of (besides an empty one); none for a file that the run only reads.
enum class FileKind { kNone, kParameters, kTrace, kJobScript, kSvgPicture, kPngPicture };

struct RunFile {
  std::string path;  // UTF-8
  std::string role;  // as a message names it: "--output", "the job script job.txt"
  // True for a file that the run writes under this name, putting a new file in its
  // place; false for one it only reads, and for a stream it writes as it is (the
  // standard output).
  bool output = true;
  FileKind kind = FileKind::kNone;
  // An output's directory, held open from the check of the run's files to the write
  // (none for a file read: the write then takes the directory as it is then).
  std::shared_ptr<const OutputPlace> place = nullptr;
};

using RunFiles = std::vector<RunFile>;

// Refuses `file` when it names the same file (SameFile) as one of `files`, where one of
// the two is an output that would replace it: "A and B name the same file; ...", ready
// to print (long paths cut, control characters escaped), with kBadScript.
// Two streams (a terminal, a pipe, /dev/null) are never refused: nothing is replaced.
Status Clash(const RunFile& file, std::span<const RunFile> files);

// Refuses the first of `files` that clashes with one before it.
Status FirstClash(std::span<const RunFile> files);

// The directory held for the output of that kind among the files; null when there is
// none, or none is held.
std::shared_ptr<const OutputPlace> HeldPlace(std::span<const RunFile> files, FileKind kind);

// The panel's resource files, as the session reads them: every path where it has looked
// for one so far, as a file made there would be read.
RunFiles SessionResourceFiles();

// The standard streams, as files of the run: what they are redirected to is read or
// written as it is, so no output may take its place. None on Windows.
RunFiles StandardStreams();

// The program that runs and every library it has loaded so far (the plug-in and the
// application's libraries among them), as files the run reads: an output in the place of
// one would break the program.
RunFiles ProgramFiles();

}  // namespace velbatch
