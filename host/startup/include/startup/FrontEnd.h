// The start and the finish that the host's programs share around their own work: the
// whole of a program's main, and its run in the host that its options start.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "job/ScriptFile.h"
#include "startup/HostSession.h"
#include "startup/Options.h"

namespace velbatch {

// What a program does in the host it started, given the job script that its options name
// (read and parsed; none without one): the run's exit status, kBadScript when the job
// stopped at a line of its script.
using ProgramWork = std::function<int(HostSession& host, std::optional<Script>& script)>;

// Runs a program of the host: reads the job script that the options name, loads the
// plug-in and starts the host (the trace, and `messages` in front of each message
// window), says which of the panel's resource files were refused, does the work, then
// ends the trace: its file is put in place unless the work gave kBadScript, and its
// failure turns a status 0 into kCannotWrite. Every message goes to standard error after
// the program's name. Gives the exit status.
int RunProgram(const Options& options, std::string_view program,
               std::function<void(const velsim::ShownMessage&)> messages, const ProgramWork& work);

// The whole of a program's main: its file writes readied (PrepareFileWrites), then `run`;
// an exception that escapes it is reported after the program's name, with status 1.
int ProgramMain(std::string_view program, const std::function<int()>& run);

// Has a write to a closed pipe fail (EPIPE) instead of ending the program with SIGPIPE,
// so that it is reported as a failed write; nothing on Windows, which has no such signal.
void IgnoreBrokenPipes();

// Flushes standard output. False, having said so on standard error after the program's
// name, when it lost some of what the job printed (a full device, a closed pipe).
bool StandardOutputComplete(std::string_view program);

}  // namespace velbatch
