// velbatch: the batch host program. Loads the job's plug-in by its plain name, runs a job
// script or an interactive session in the panel it makes, and writes the parameters file.
#include <iostream>

#include "ConsoleInput.h"
#include "HostSession.h"
#include "Interactive.h"
#include "JobRunner.h"
#include "MessageWindows.h"
#include "Options.h"
#include "OutputFile.h"
#include "ScriptFile.h"
#include "Shown.h"
#include "StandardOutput.h"
#include "velsim/records/Utf8Paths.h"

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#endif

namespace velbatch {
namespace {

namespace fs = std::filesystem;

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

// Refuses a run that the options cannot make: no script and no terminal, a record asked
// of a script, a working directory whose name is not UTF-8 (the selection boxes start
// there, and the trace and the state show it). Gives the exit status then.
std::optional<int> RefusedMode(const Options& options) {
  std::error_code gone;
  if (const std::string here = velsim::Utf8OfPath(fs::current_path(gone)); !IsUtf8(here)) {
    std::cerr << "velbatch: the working directory " << Escaped(here)
              << " is not UTF-8 text, and the selection boxes start there; run velbatch from a directory whose "
                 "path is UTF-8\n";
    return kBadScript;
  }
  if (!options.script && !IsConsoleInput(0)) {
    std::cerr << "velbatch: no job script given, and standard input is no terminal for an interactive session; "
                 "name a script, or - to read one from standard input\n";
    return kBadScript;
  }
  if (options.script && !options.record.empty()) {
    std::cerr << "velbatch: --record keeps an interactive session; a job script is already its own record, "
                 "so leave --record out or the script\n";
    return kBadScript;
  }
  return std::nullopt;
}

int Main(const Options& options) {
  if (const std::optional<int> refused = RefusedMode(options)) return *refused;
  std::optional<Script> script;
  if (options.script) {
    auto read = ReadScript(*options.script);
    if (!read) {
      std::cerr << (read.Fault().unreadable ? "velbatch: " : "") << read.Fault().message << "\n";
      return kBadScript;
    }
    script = std::move(*read);
  }
  Trace trace;
  auto started = StartHost(options, trace, script ? PrintMessage : PrintMessageAndWaitForEnter);
  if (!started) return Report(started.Fault(), std::cerr, "velbatch: ");
  HostSession& host = **started;
  for (const std::string& refused : RefusedResourceMessages()) std::cerr << "velbatch: " << refused << "\n";
  JobRunner runner(host.Panel(), std::cout, std::cerr, ParametersFile(options), FilesOf(options));
  int status = 0;
  if (script) {
    const auto error = RunScript(runner, *script);
    if (error) std::cerr << *error << "\n";
    status = error ? kBadScript : runner.ExitStatus();
  } else {
    RunInteractive(runner, options.record);
    status = runner.ExitStatus();
  }
  const std::optional<Trace::Notice> traced = trace.Finish(status != kBadScript);
  if (traced) std::cerr << "velbatch: " << traced->message << "\n";
  const bool printed = StandardOutputComplete("velbatch: ");
  return ((traced && traced->failed) || !printed) && status == 0 ? kCannotWrite : status;
}

}  // namespace
}  // namespace velbatch

int main(int argc, char** argv) {
  velbatch::PrepareFileWrites();
  velbatch::IgnoreBrokenPipes();
  try {
    std::vector<std::string> arguments = velbatch::Arguments(argc, argv);
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    const auto parsed = velbatch::ParseCommandLine(static_cast<int>(pointers.size()), pointers.data());
    if (!parsed) return velbatch::Report(parsed.Fault(), std::cerr, "velbatch: ");
    return velbatch::Main(*parsed);
  } catch (const std::exception& error) {
    std::cerr << "velbatch: " << error.what() << "\n";
    return 1;
  }
}
