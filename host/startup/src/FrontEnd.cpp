// A program's run from its options to its exit status.
// SPDX-License-Identifier: Apache-2.0
#include "startup/FrontEnd.h"

#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>
#include <new>

#include "base/Doing.h"
#include "base/Shown.h"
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
  for (const Failure& refused : RefusedResources()) Report(refused, std::cerr, program);
  const int status = work(**started, script);
  const Doing doing("putting the trace in place");
  const Status traced = trace.Finish(status != kBadScript);
  const int traceStatus = traced ? 0 : Report(traced.Fault(), std::cerr, program);
  return status == 0 ? traceStatus : status;
}

namespace {

void IgnoreBrokenPipes() {
#ifndef _WIN32
  // With the signal ignored, a write to a closed pipe fails instead of killing the process, so the
  // flush at the end can report it.
  std::signal(SIGPIPE, SIG_IGN);
#endif
}

// On failure, with kCannotWrite: what standard output could not take.
Status StandardOutputComplete() {
  if (std::cout.flush()) return {};
  return Failure{
      "standard output could not take everything the job printed (a full device or a closed pipe), so what show, "
      "dump, export and the message windows printed is incomplete"};
}

// The run, unwound for want of memory: every file it was writing is dropped on the way,
// its temporary file removed. What is said needs little memory, and none at last.
int OutOfMemory(std::string_view program) {
  const std::string_view doing = Doing::Failed();
  try {
    std::cerr << program << ": the memory ran out" << (doing.empty() ? "" : " while ") << Escaped(doing)
              << ", so the run stopped; no file was left written in part (an old file is kept as it was): free "
                 "some memory, or split the job\n";
  } catch (const std::bad_alloc&) {
    std::fwrite(program.data(), 1, program.size(), stderr);
    std::fputs(": the memory ran out, so the run stopped\n", stderr);
  }
  return kCannotWrite;
}

}  // namespace

int ProgramMain(std::string_view program, const std::function<int()>& run) {
  PrepareFileWrites();
  IgnoreBrokenPipes();
  try {
    const int status = run();
    const Status complete = StandardOutputComplete();
    if (complete) return status;
    const int incomplete = Report(complete.Fault(), std::cerr, program);
    return status == 0 ? incomplete : status;
  } catch (const std::bad_alloc&) {
    return OutOfMemory(program);
  } catch (const std::exception& error) {
    return Report(Failure{error.what()}, std::cerr, program);
  }
}

}  // namespace velbatch
