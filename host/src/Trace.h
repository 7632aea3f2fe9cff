// The trace of host-visible calls: nowhere, a stream (standard output, a device or a pipe:
// each call as it is made), or a file of its own, which takes the old file's place only
// once the run is over.
#pragma once

#include <optional>
#include <string>

#include "OutputFile.h"
#include "velsim/sim/Observe.h"

namespace velbatch {

class Trace {
public:
  // What the end of a trace has to tell, ready to print after the program's name: that
  // the trace failed (not every call written, or its file not put in place), or, when not
  // `failed`, that its file was left out as the run stopped.
  struct Notice {
    std::string message;
    bool failed;
  };

  // Starts the trace at the path (empty: none, "-": standard output). On failure: why,
  // ready to print after the program's name.
  std::optional<std::string> Open(const std::string& path);
  // What the journal hands each call to; null without a trace. The trace must outlive it.
  velsim::Journal::Sink Sink();
  // Ends the trace: a file is put in place when the run went through to its end, and
  // dropped (the old file kept) when it stopped at a line; a stream is ended either way.
  std::optional<Notice> Finish(bool runCompleted);

private:
  std::string Refusal(const std::string& reason) const;

  std::string _path;
  std::optional<OutputFile> _file;
  bool _written = true;
};

}  // namespace velbatch
