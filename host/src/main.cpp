// velbatch: the batch host program. Loads the job's plug-in by its plain name, runs a job
// script or an interactive session in the panel it makes, and writes the parameters file.
#include <iostream>

#include "ConsoleInput.h"
#include "HostSession.h"
#include "Interactive.h"
#include "MessageWindows.h"
#include "JobRunner.h"
#include "Options.h"
#include "ScriptFile.h"
#include "Utf8Paths.h"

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

// Refuses a run that the options cannot make: no script and no terminal, or a record
// asked of a script. Gives the exit status then.
std::optional<int> RefusedMode(const Options& options) {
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
    if (const auto* refused = std::get_if<ScriptRefusal>(&read)) {
      std::cerr << (refused->unreadable ? "velbatch: " : "") << refused->message << "\n";
      return kBadScript;
    }
    script = std::move(std::get<Script>(read));
  }
  Trace trace;
  auto started = StartHost(options, trace, script ? PrintMessage : PrintMessageAndWaitForEnter);
  if (const auto* failure = std::get_if<StartFailure>(&started)) {
    std::cerr << "velbatch: " << failure->message << "\n";
    return failure->status;
  }
  HostSession& host = *std::get<std::unique_ptr<HostSession>>(started);
  for (const std::string& refused : RefusedResourceMessages()) std::cerr << "velbatch: " << refused << "\n";
  JobRunner runner(host.Panel(), std::cout, std::cerr,
                   velsim::Utf8OfPath(fs::absolute(velsim::PathFromUtf8(options.output))));
  int status = 0;
  if (script) {
    const auto error = RunScript(runner, *script);
    if (error) std::cerr << *error << "\n";
    status = error ? kBadScript : runner.ExitStatus();
  } else {
    RunInteractive(runner, options.record);
    status = runner.ExitStatus();
  }
  const auto incomplete = trace.Complete();
  if (incomplete) std::cerr << "velbatch: " << *incomplete << "\n";
  return incomplete && status == 0 ? kCannotWrite : status;
}

}  // namespace
}  // namespace velbatch

int main(int argc, char** argv) {
  try {
    std::vector<std::string> arguments = velbatch::Arguments(argc, argv);
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    auto parsed = velbatch::ParseCommandLine(static_cast<int>(pointers.size()), pointers.data());
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    return velbatch::Main(std::get<velbatch::Options>(parsed));
  } catch (const std::exception& error) {
    std::cerr << "velbatch: " << error.what() << "\n";
    return 1;
  }
}
