// The trace as JSON Lines, one line written and flushed per call.
#include "Trace.h"

#include <cerrno>
#include <cstring>
#include <iostream>

#include "StateJson.h"
#include "Utf8Paths.h"

namespace velbatch {

std::optional<std::string> Trace::Open(const std::string& path) {
  _path = path;
  if (path.empty()) return std::nullopt;
  if (path == "-") {
    _stream = &std::cout;
    return std::nullopt;
  }
  _file.open(velsim::PathFromUtf8(path), std::ios::binary | std::ios::trunc);
  _stream = &_file;
  if (!_file) return Refusal(std::strerror(errno));
  return std::nullopt;
}

velsim::Journal::Sink Trace::Sink() {
  if (!_stream) return nullptr;
  return [this](const velsim::JournalEntry& entry) { *_stream << TraceEntry(entry).dump() << '\n' << std::flush; };
}

std::optional<std::string> Trace::Complete() const {
  if (!_stream || *_stream) return std::nullopt;
  return Refusal("not every call could be written, the disk may be full");
}

std::string Trace::Refusal(const char* reason) const {
  return "cannot write the trace " + _path + ": " + reason +
         "; choose a path in a directory that exists and that you may write to";
}

}  // namespace velbatch
