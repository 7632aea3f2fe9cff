// velbatch: the batch host program. Loads the job's plug-in by its plain name, runs a job
// script or an interactive session in the panel it makes, and writes the parameters file.
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iostream>

#include "HostSession.h"
#include "Interactive.h"
#include "MessageWindows.h"
#include "JobRunner.h"
#include "JobScript.h"
#include "Options.h"
#include "OutputFile.h"
#include "Shown.h"
#include "Trace.h"
#include "Utf8Paths.h"
#include "velsim/Observe.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#include <shellapi.h>
#else
#include <unistd.h>
#endif

namespace velbatch {
namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
bool StandardInputIsTerminal() { return _isatty(0) != 0; }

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
bool StandardInputIsTerminal() { return isatty(0) != 0; }

std::vector<std::string> Arguments(int argc, char** argv) { return {argv, argv + argc}; }
#endif

constexpr int kBadScript = 2;
constexpr int kBadPlugin = 3;
constexpr int kCannotWrite = 1;

struct Script {
  std::string shownName;  // in SCRIPT:LINE messages
  fs::path directory;     // relative paths start here
  std::vector<ScriptCommand> commands;
};

// Reads the stream through the reader, which refuses the script at its first fault.
std::optional<ScriptError> ReadThrough(std::istream& in, ScriptReader& reader) {
  std::vector<char> buffer(1 << 16);
  while (in) {
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    if (auto fault = reader.Add({buffer.data(), static_cast<std::size_t>(in.gcount())})) return fault;
  }
  return reader.Finish();
}

// Reads and parses the script; on failure prints why and gives the exit status. An empty
// script is a job that does nothing.
std::variant<Script, int> ReadScript(const std::string& name) {
  std::error_code error;
  Script script{name == "-" ? "<stdin>" : name, fs::current_path(error), {}};
  const fs::path path = velsim::PathFromUtf8(name);
  std::ifstream file;
  if (name != "-") {
    if (fs::is_directory(path, error)) {
      std::cerr << "velbatch: cannot read the job script " << Escaped(name) << ": it is a directory; name a script file\n";
      return kBadScript;
    }
    file.open(path, std::ios::binary);
    script.directory = fs::absolute(path, error).parent_path();
  }
  std::istream& in = name == "-" ? std::cin : file;
  ScriptReader reader;
  std::optional<ScriptError> fault = in ? ReadThrough(in, reader) : std::nullopt;
  if (!in && !in.eof()) {
    std::cerr << "velbatch: cannot read the job script " << Escaped(name) << ": " << std::strerror(errno)
              << "; check the name and that you may read it\n";
    return kBadScript;
  }
  ParsedScript parsed = fault ? ParsedScript(*fault) : ParseJobScript(reader.Content());
  if (const auto* error = std::get_if<ScriptError>(&parsed)) {
    std::cerr << Escaped(script.shownName) << ":" << error->line << ": " << error->message << "\n";
    return kBadScript;
  }
  script.commands = std::move(std::get<std::vector<ScriptCommand>>(parsed));
  return script;
}

// Says which of the panel's resource files were refused and why: without its catalog the
// panel stays empty, without its title file the widgets go untitled.
void ReportRefusedResources() {
  for (const velsim::ResourceError& refused : velsim::RefusedResourceFiles()) {
    const bool catalog = refused.file.ends_with(".catalog");
    std::cerr << "velbatch: " << (catalog ? "the panel's message catalog" : "a resource file")
              << " was refused, so " << (catalog ? "the panel stays empty" : "widgets go without their titles") << ": "
              << Escaped(refused.Describe()) << "; check --resources and --language\n";
  }
}

// Runs the commands, each handed over as it runs: a large job's words are held once.
int RunScript(JobRunner& runner, Script& script) {
  for (ScriptCommand& command : script.commands) {
    auto ran = runner.Run(std::move(command.words), script.directory);
    if (const auto* error = std::get_if<std::string>(&ran)) {
      std::cerr << Escaped(script.shownName) << ":" << command.line << ": " << *error << "\n";
      return kBadScript;
    }
  }
  return runner.ExitStatus();
}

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
  if (!options.script && !StandardInputIsTerminal()) {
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

// False, having said so on standard error, when standard output lost some of what the
// job printed (a full device, a closed pipe).
bool StandardOutputComplete() {
  if (std::cout.flush()) return true;
  std::cerr << "velbatch: standard output could not take everything the job printed (a full device or a closed "
               "pipe), so what show, dump, export and the message windows printed is incomplete\n";
  return false;
}

int Main(const Options& options) {
  if (const std::optional<int> refused = RefusedMode(options)) return *refused;
  std::optional<Script> script;
  if (options.script) {
    auto read = ReadScript(*options.script);
    if (const int* status = std::get_if<int>(&read)) return *status;
    script = std::move(std::get<Script>(read));
  }
  auto plugin = Plugin::Load(Plugin::FileName(options.pluginDirectory, options.plugin));
  if (const auto* error = std::get_if<std::string>(&plugin)) {
    std::cerr << "velbatch: " << Escaped(*error) << "; check --plugin and --plugin-dir\n";
    return kBadPlugin;
  }
  Trace trace;
  if (!trace.Open(options.trace)) return kCannotWrite;
  auto started = HostSession::Start(std::move(std::get<Plugin>(plugin)), {options.resourceDirectory, options.language},
                                    {trace.Sink(), script ? PrintMessage : PrintMessageAndWaitForEnter});
  if (const auto* error = std::get_if<std::string>(&started)) {
    std::cerr << "velbatch: " << *error << "\n";
    return kBadPlugin;
  }
  HostSession& host = *std::get<std::unique_ptr<HostSession>>(started);
  ReportRefusedResources();
  std::vector<std::string> runFiles;
  for (const std::string* file : {&options.trace, &options.record})
    if (!file->empty() && *file != "-") runFiles.push_back(*file);
  // Where the working directory is gone, a relative path stays relative, and its write
  // fails naming it.
  std::error_code gone;
  fs::path output = fs::absolute(velsim::PathFromUtf8(options.output), gone);
  if (gone) output = velsim::PathFromUtf8(options.output);
  JobRunner runner(host.Panel(), std::cout, std::cerr, velsim::Utf8OfPath(output), std::move(runFiles));
  int status = 0;
  if (script) {
    status = RunScript(runner, *script);
  } else {
    RunInteractive(runner, options.record);
    status = runner.ExitStatus();
  }
  const bool traced = trace.Finish(status != kBadScript);
  const bool printed = StandardOutputComplete();
  return (!traced || !printed) && status == 0 ? kCannotWrite : status;
}

}  // namespace
}  // namespace velbatch

int main(int argc, char** argv) {
  velbatch::RemoveTemporariesOnInterrupt();
#ifndef _WIN32
  // A closed pipe on standard output is a failed write to report, not the end of the run.
  std::signal(SIGPIPE, SIG_IGN);
#endif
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
