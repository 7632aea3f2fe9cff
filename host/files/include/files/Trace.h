// The trace of host-visible calls: nowhere, a stream (standard output, a device or a pipe:
// each call as it is made), or a file of its own, which takes the old file's place only
// once the run is over.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

#include "files/OutputFile.h"
#include "velsim/sim/Observe.h"

namespace velbatch {

class Trace {
public:
  // Starts the trace at the path (empty: none, "-": standard output), in the directory
  // that `place` holds when one is given. On failure: why, ready to print after the
  // program's name, with kCannotWrite.
  Status Open(const std::string& path, std::shared_ptr<const OutputPlace> place = nullptr);
  // What the journal hands each call to; null without a trace. The trace must outlive it.
  velsim::Journal::Sink Sink();
  // Ends the trace: a file is put in place when the run went through to its end, and
  // dropped (the old file kept) when it stopped at a line; a stream is ended either way.
  // On failure, ready to print after the program's name, with kCannotWrite: that the
  // trace failed (not every call written, for want of memory or with the system's reason,
  // or its file not put in place), or that its file was left out as the run stopped.
  Status Finish(bool runCompleted);

private:
  Failure Refusal(const std::string& reason) const;

  std::string _path;
  std::optional<OutputFile> _file;
  Status _written;            // the first call that could not be written, if one could not
  bool _outOfMemory = false;  // a call could not be written for want of memory
};

}  // namespace velbatch
