// The trace as JSON Lines, through a whole-or-nothing file or to a stream.
// SPDX-License-Identifier: Apache-2.0
#include "files/Trace.h"

#include <new>

#include "base/Shown.h"
#include "render/StateJson.h"

namespace velbatch {

Status Trace::Open(const std::string& path, std::shared_ptr<const OutputPlace> place) {
  _path = path;
  if (path.empty()) return {};
  auto begun = OutputFile::Begin(path, std::move(place));
  if (!begun) return Refusal(begun.Fault().message);
  _file = std::move(*begun);
  return {};
}

velsim::Journal::Sink Trace::Sink() {
  if (!_file) return nullptr;
  return [this](const velsim::JournalEntry& entry) {
    // Called inside the panel's calls, so it must not throw. Names and paths are checked
    // to be UTF-8 where they come in; a text that slipped through would show U+FFFD.
    try {
      if (_written) _written = _file->Write(TraceLine(entry));
    } catch (const std::bad_alloc&) {
      _outOfMemory = true;
    }
  };
}

Status Trace::Finish(bool runCompleted) {
  if (!_file) return {};
  if (_outOfMemory)
    return Failure{"cannot write the trace " + Escaped(_path) +
                   ": the memory ran out as a call was written, so not every call is in it; an old file there is "
                   "unchanged"};
  if (!_written) return Refusal("not every call could be written: " + _written.Fault().message);
  if (!runCompleted && !_file->IsStream())
    return Failure{"the trace " + Escaped(_path) +
                   " was not written, as the run stopped; an old file there is unchanged"};
  if (Status committed = _file->Commit(); !committed) return Refusal(committed.Fault().message);
  return {};
}

Failure Trace::Refusal(const std::string& reason) const {
  return {"cannot write the trace " + Escaped(_path) + ": " + Escaped(reason) +
          "; choose a path in a directory that exists and that you may write to"};
}

}  // namespace velbatch
