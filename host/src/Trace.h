// Where the trace of host-visible calls goes: nowhere, standard output, or a file.
#pragma once

#include <fstream>
#include <optional>
#include <ostream>
#include <string>

#include "velsim/Observe.h"

namespace velbatch {

class Trace {
public:
  // Opens the file ("-": standard output, empty: no trace). On failure: why, ready to print.
  std::optional<std::string> Open(const std::string& path);
  // Writes each journal entry as one JSON line; null when there is no trace.
  velsim::Journal::Sink Sink();
  // After the run: why not every line could be written, if so.
  std::optional<std::string> Complete() const;

private:
  std::string Refusal(const char* reason) const;

  std::string _path;
  std::ofstream _file;
  std::ostream* _stream = nullptr;
};

}  // namespace velbatch
