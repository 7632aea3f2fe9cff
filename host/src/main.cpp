// velbatch: the batch host program. Loads the job's plug-in by its plain name, runs a job
// script or an interactive session in the panel it makes, and writes the parameters file.
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "HostSession.h"
#include "Interactive.h"
#include "JobRunner.h"
#include "JobScript.h"
#include "Options.h"
#include "StateJson.h"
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

// Reads and parses the script; on failure prints why and gives the exit status.
std::variant<Script, int> ReadScript(const std::string& name) {
  std::ostringstream content;
  Script script{name == "-" ? "<stdin>" : name, fs::current_path(), {}};
  if (name == "-") {
    content << std::cin.rdbuf();
  } else {
    const fs::path path = velsim::PathFromUtf8(name);
    std::error_code error;
    if (fs::is_directory(path, error)) {
      std::cerr << "velbatch: cannot read the job script " << name << ": it is a directory; name a script file\n";
      return kBadScript;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file || !(content << file.rdbuf())) {
      std::cerr << "velbatch: cannot read the job script " << name << ": " << std::strerror(errno)
                << "; check the name and that you may read it\n";
      return kBadScript;
    }
    script.directory = fs::absolute(path).parent_path();
  }
  ParsedScript parsed = ParseJobScript(content.str());
  if (const auto* error = std::get_if<ScriptError>(&parsed)) {
    std::cerr << script.shownName << ":" << error->line << ": " << error->message << "\n";
    return kBadScript;
  }
  script.commands = std::move(std::get<std::vector<ScriptCommand>>(parsed));
  return script;
}

void PrintMessage(const velsim::ShownMessage& message) {
  std::cout << "message window " << message.window << " \"" << message.title << "\": " << message.text << "\n";
}

// Says why the panel's resources were refused: the panel then stays empty.
void ReportRefusedResources() {
  for (const velsim::ResourceError& refused : velsim::RefusedResourceFiles())
    std::cerr << "velbatch: the panel's resource file was refused, so the panel may stay empty: "
              << refused.Describe() << "; check --resources and --language\n";
}

int RunScript(JobRunner& runner, const Script& script) {
  for (const ScriptCommand& command : script.commands) {
    auto ran = runner.Run(command.words, script.directory);
    if (const auto* error = std::get_if<std::string>(&ran)) {
      std::cerr << script.shownName << ":" << command.line << ": " << *error << "\n";
      return kBadScript;
    }
  }
  return runner.ExitStatus();
}

int Main(int argc, char** argv) {
  std::vector<std::string> arguments = Arguments(argc, argv);
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  auto parsed = ParseCommandLine(static_cast<int>(pointers.size()), pointers.data());
  if (const int* status = std::get_if<int>(&parsed)) return *status;
  const Options& options = std::get<Options>(parsed);
  const bool interactive = !options.script;
  if (interactive && !StandardInputIsTerminal()) {
    std::cerr << "velbatch: no job script given, and standard input is no terminal for an interactive session; "
                 "name a script, or - to read one from standard input\n";
    return kBadScript;
  }
  if (!interactive && !options.record.empty()) {
    std::cerr << "velbatch: --record keeps an interactive session; a job script is already its own record, "
                 "so leave --record out or the script\n";
    return kBadScript;
  }
  std::optional<Script> script;
  if (!interactive) {
    auto read = ReadScript(*options.script);
    if (const int* status = std::get_if<int>(&read)) return *status;
    script = std::move(std::get<Script>(read));
  }

  auto plugin = Plugin::Load(Plugin::FileName(options.pluginDirectory, options.plugin));
  if (const auto* error = std::get_if<std::string>(&plugin)) {
    std::cerr << "velbatch: " << *error << "; check --plugin and --plugin-dir\n";
    return kBadPlugin;
  }

  std::ofstream traceFile;
  std::ostream* trace = nullptr;
  if (options.trace == "-") trace = &std::cout;
  if (!options.trace.empty() && options.trace != "-") {
    traceFile.open(velsim::PathFromUtf8(options.trace), std::ios::binary | std::ios::trunc);
    if (!traceFile) {
      std::cerr << "velbatch: cannot write the trace " << options.trace << ": " << std::strerror(errno)
                << "; choose a path in a directory that exists and that you may write to\n";
      return kCannotWrite;
    }
    trace = &traceFile;
  }
  HostSession::Watchers watchers;
  if (trace) watchers.trace = [trace](const velsim::JournalEntry& entry) { *trace << TraceEntry(entry).dump() << std::endl; };
  watchers.messages = interactive ? WaitForEnter : PrintMessage;

  auto started = HostSession::Start(std::move(std::get<Plugin>(plugin)),
                                    {options.resourceDirectory, options.language}, std::move(watchers));
  if (const auto* error = std::get_if<std::string>(&started)) {
    std::cerr << "velbatch: " << *error << "\n";
    return kBadPlugin;
  }
  HostSession& host = *std::get<std::unique_ptr<HostSession>>(started);
  ReportRefusedResources();
  JobRunner runner(host.Panel(), std::cout, std::cerr, velsim::Utf8OfPath(fs::absolute(velsim::PathFromUtf8(options.output))));
  if (!interactive) return RunScript(runner, *script);
  RunInteractive(runner, options.record);
  return runner.ExitStatus();
}

}  // namespace
}  // namespace velbatch

int main(int argc, char** argv) {
  try {
    return velbatch::Main(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "velbatch: " << error.what() << "\n";
    return 1;
  }
}
