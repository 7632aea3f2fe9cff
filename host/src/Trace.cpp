// The trace as JSON Lines, to standard output or through a whole-or-nothing file.
#include "Trace.h"

#include <iostream>

#include "Shown.h"
#include "StateJson.h"

namespace velbatch {

std::optional<std::string> Trace::Open(const std::string& path) {
  _path = path;
  if (path.empty() || path == "-") return std::nullopt;
  auto begun = OutputFile::Begin(path);
  if (!begun) return Refusal(begun.Fault().message);
  _file = std::move(*begun);
  return std::nullopt;
}

velsim::Journal::Sink Trace::Sink() {
  if (_path.empty()) return nullptr;
  return [this](const velsim::JournalEntry& entry) {
    // Called inside the panel's calls, so it must not throw. Names and paths are checked
    // to be UTF-8 where they come in; a text that slipped through would show U+FFFD.
    const std::string line = TraceEntry(entry).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (_file) _written = _file->Write(line) && _written;
    else _written = static_cast<bool>(std::cout << line << std::flush) && _written;
  };
}

std::optional<Trace::Notice> Trace::Finish(bool runCompleted) {
  if (!_written) return Notice{Refusal("not every call could be written, the disk may be full"), true};
  if (!_file) return std::nullopt;
  if (!runCompleted)
    return Notice{"the trace " + Escaped(_path) + " was not written, as the run stopped; an old file there is unchanged",
                  false};
  if (const std::optional<std::string> failed = _file->Commit()) return Notice{Refusal(*failed), true};
  return std::nullopt;
}

std::string Trace::Refusal(const std::string& reason) const {
  return "cannot write the trace " + Escaped(_path) + ": " + Escaped(reason) +
         "; choose a path in a directory that exists and that you may write to";
}

}  // namespace velbatch
