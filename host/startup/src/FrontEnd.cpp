// A program's run from its options to its exit status.
// SPDX-License-Identifier: Apache-2.0
#include "startup/FrontEnd.h"

#include <csignal>
#include <exception>
#include <iostream>

#include "files/OutputFile.h"

namespace velbatch {

int RunProgram(const Options& options, std::string_view program,
               std::function<void(const velsim::ShownMessage&)> messages, const ProgramWork& work) {
  std::optional<Script> script;
  if (options.script) {
    auto read = ReadScript(*options.script);
    if (!read) return Report(read.Fault(), std::cerr, program);
    script = std::move(*read);
  }
  Trace trace;  // outlives the host, whose journal writes to it
  auto started = StartHost(options, trace, std::move(messages));
  if (!started) return Report(started.Fault(), std::cerr, program);
  for (const std::string& refused : RefusedResourceMessages()) std::cerr << program << ": " << refused << "\n";
  const int status = work(**started, script);
  const Status traced = trace.Finish(status != kBadScript);
  const int traceStatus = traced ? 0 : Report(traced.Fault(), std::cerr, program);
  return status == 0 ? traceStatus : status;
}

namespace {

void IgnoreBrokenPipes() {
#ifndef _WIN32
  std::signal(SIGPIPE, SIG_IGN);
#endif
}

bool StandardOutputComplete(std::string_view program) {
  if (std::cout.flush()) return true;
  std::cerr << program
            << ": standard output could not take everything the job printed (a full device or a closed pipe), so "
               "what show, dump, export and the message windows printed is incomplete\n";
  return false;
}

}  // namespace

int ProgramMain(std::string_view program, const std::function<int()>& run) {
  PrepareFileWrites();
  IgnoreBrokenPipes();
  try {
    const int status = run();
    return !StandardOutputComplete(program) && status == 0 ? kCannotWrite : status;
  } catch (const std::exception& error) {
    return Report(Failure{error.what()}, std::cerr, program);
  }
}

}  // namespace velbatch
