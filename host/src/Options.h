// velbatch's command line: what to load, where its resources are, where to write.
#pragma once

#include <optional>
#include <string>
#include <variant>

namespace CLI {
class App;
}

namespace velbatch {

struct Options {
  std::string plugin = "Quondix";
  std::string pluginDirectory;    // default: the program's own directory
  std::string resourceDirectory;  // default: resources/ beside the program
  std::string language;           // default: the environment's, English as fallback
  std::string output = "batch-parameters.json";
  std::string trace;   // empty: none; "-": standard output
  std::string record;  // empty: none
  std::optional<std::string> script;  // "-": standard input
};

// The options every front end of the host takes (the plug-in, its resources and
// language, the parameters file, the trace), added to the program's command line.
void AddHostOptions(CLI::App& app, Options& options);
// After parsing: the defaults beside the program filled in. On failure: why, ready to
// print after the program's name.
std::optional<std::string> CompleteOptions(Options& options);

// velbatch's whole command line: the options, or the exit status when the command line
// was handled (help, version) or refused (its message already printed).
std::variant<Options, int> ParseCommandLine(int argc, char** argv);

}  // namespace velbatch
