// The host's standard output, where a run prints what its job shows: a closed pipe there
// is a failed write to report, never the end of the run.
#pragma once

#include <string_view>

namespace velbatch {

// Has a write to a closed pipe fail (EPIPE) instead of ending the program with SIGPIPE;
// nothing on Windows, which has no such signal.
void IgnoreBrokenPipes();

// Flushes standard output. False, having said so on standard error after `program`
// ("velbatch: "), when it lost some of what the job printed (a full device, a closed
// pipe).
bool StandardOutputComplete(std::string_view program);

}  // namespace velbatch
