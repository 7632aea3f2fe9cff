// The trace of host-visible calls: nowhere, standard output (a stream, each call as it is
// made), or a file of its own, which takes the old file's place only once the run is over.
#pragma once

#include <optional>
#include <string>

#include "OutputFile.h"
#include "velsim/Observe.h"

namespace velbatch {

class Trace {
public:
  // Starts the trace at the path (empty: none, "-": standard output); false, having said
  // why, when its file cannot be written.
  bool Open(const std::string& path);
  // What the journal hands each call to; null without a trace. The trace must outlive it.
  velsim::Journal::Sink Sink();
  // Ends the trace: a file is put in place when the run went through to its end, and
  // dropped (the old file kept) when it stopped at a line. False, having said why, when
  // not every call could be written.
  bool Finish(bool runCompleted);

private:
  bool Refuse(const std::string& reason) const;

  std::string _path;
  std::optional<OutputFile> _file;
  bool _written = true;
};

}  // namespace velbatch
