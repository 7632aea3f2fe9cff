// velbatch: the batch host program. Loads the job's plug-in by its plain name, runs a job
// script or an interactive session in the panel it makes, and writes the parameters file.
// SPDX-License-Identifier: Apache-2.0
#include <iostream>

#include "Interactive.h"
#include "MessageWindows.h"
#include "base/Shown.h"
#include "job/JobRunner.h"
#include "options/VelbatchOptions.h"
#include "startup/ConsoleInput.h"
#include "startup/FrontEnd.h"
#include "velsim/records/Utf8Paths.h"

#ifdef _WIN32
// <windows.h> first, in a block of its own: the headers after it use its types.
#include <windows.h>

#include <shellapi.h>
#endif

namespace velbatch {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kProgram = "velbatch";

#ifdef _WIN32
// The command line as UTF-8, read from the system's UTF-16 form: the 8-bit arguments of
// main are in the ANSI code page, which may not hold every character of a path.
std::vector<std::string> Arguments(int, char**) {
  int count = 0;
  std::unique_ptr<wchar_t*, decltype(&LocalFree)> wide(CommandLineToArgvW(GetCommandLineW(), &count), &LocalFree);
  std::vector<std::string> arguments;
  for (int i = 0; wide && i < count; ++i) arguments.push_back(velsim::Utf8OfPath(fs::path(wide.get()[i])));
  return arguments;
}
#else
std::vector<std::string> Arguments(int argc, char** argv) { return {argv, argv + argc}; }
#endif

// Refuses, with kBadScript, a run that the options cannot make: no script and no
// terminal, a record asked of a script, a working directory whose name is not UTF-8 (the
// selection boxes start there, and the trace and the state show it).
Status CheckMode(const VelbatchOptions& options) {
  std::error_code gone;
  if (const std::string here = velsim::Utf8OfPath(fs::current_path(gone)); !IsUtf8(here))
    return Failure{"the working directory " + Escaped(here) +
                       " is not UTF-8 text, and the selection boxes start there; run velbatch from a directory whose "
                       "path is UTF-8",
                   kBadScript};
  if (!options.script && !IsConsoleInput(0))
    return Failure{
        "no job script given, and standard input is no terminal for an interactive session; "
        "name a script, or - to read one from standard input",
        kBadScript};
  if (options.script && !options.record.empty())
    return Failure{
        "--record keeps an interactive session; a job script is already its own record, "
        "so leave --record out or the script",
        kBadScript};
  return {};
}

int Main(const VelbatchOptions& options) {
  if (const Status mode = CheckMode(options); !mode) return Report(mode.Fault(), std::cerr, kProgram);
  const auto messages = options.script ? PrintMessage : PrintMessageAndWaitForEnter;
  return RunProgram(options, kProgram, messages, [&](HostSession& host, std::optional<Script>& script) {
    JobRunner runner(
        host.Panel(), std::cout, [](const Failure& failure) { Report(failure, std::cerr, kProgram); },
        ParametersFile(options), FilesOf(options));
    const Status ran = script
                           ? RunScript(runner, *script)
                           : RunInteractive(runner, options.record, HeldPlace(options.outputs, FileKind::kJobScript));
    return ran ? runner.ExitStatus() : Report(ran.Fault(), std::cerr, kProgram);
  });
}

}  // namespace
}  // namespace velbatch

int main(int argc, char** argv) {
  return velbatch::ProgramMain(velbatch::kProgram, [&] {
    std::vector<std::string> arguments = velbatch::Arguments(argc, argv);
    std::vector<char*> pointers;
    pointers.reserve(arguments.size());
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    return velbatch::RunCommandLine(
        velbatch::kProgram, velbatch::ReadVelbatchCommandLine(static_cast<int>(pointers.size()), pointers.data()),
        velbatch::Main);
  });
}
