// The start and the finish that the host's programs share around their own work: the
// whole of a program's main, and its run in the host that its options start.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <functional>
#include <iostream>
#include <optional>
#include <string_view>
#include <type_traits>
#include <variant>

#include "job/ScriptFile.h"
#include "startup/CommandLine.h"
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

// What a program does with its command line as read: reports its refusal (after the
// program's name on standard error), prints the text it asked for on standard output
// (status 0), or does the run that its options make. Gives the exit status.
template <class ProgramOptions>
int RunCommandLine(std::string_view program, const Reading<ProgramOptions>& read,
                   const std::type_identity_t<std::function<int(const ProgramOptions&)>>& run) {
  if (!read) return Report(read.Fault(), std::cerr, program);
  if (const Asked* asked = std::get_if<Asked>(&*read)) {
    std::cout << asked->text;
    return 0;
  }
  return run(std::get<ProgramOptions>(*read));
}

// The whole of a program's main: its file writes readied (PrepareFileWrites), a write to
// a closed pipe made a failed write (EPIPE) instead of the end of the program by SIGPIPE
// (POSIX), then `run`, and at last standard output flushed: when it could not take all
// that the job printed (a full device, a closed pipe), that is said on standard error
// and a status 0 becomes kCannotWrite. An exception that escapes `run` is reported after
// the program's name, with status 1: the memory running out as what the run was doing
// (Doing), with what became of its files. Gives the exit status.
int ProgramMain(std::string_view program, const std::function<int()>& run);

}  // namespace velbatch
