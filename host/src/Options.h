// velbatch's command line: what to load, where its resources are, where to write.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Result.h"
#include "RunFiles.h"

namespace CLI {
class App;
}

namespace velbatch {

struct Options {
  std::string plugin = "Quondix";
  std::string pluginDirectory;    // default: the program's own directory
  std::string resourceDirectory;  // default: resources/ beside the program
  std::string language;           // default: the environment's, English as fallback
  std::string output = "batch-parameters.json";  // "-": standard output
  std::string trace;       // empty: none; "-": standard output
  std::string record;      // velbatch's; empty: none
  std::string screenshot;  // the window's; empty: none
  std::optional<std::string> script;  // "-": standard input
};

// The options every front end of the host takes (the plug-in, its resources and
// language, the parameters file, the trace), added to the program's command line.
void AddHostOptions(CLI::App& app, Options& options);
// After parsing: the options checked (no empty value, a plain plug-in name, UTF-8 names
// and paths, a language name, - only where it means standard output, no output naming
// the same file as another file of the run: see FilesOf) and the defaults beside the
// program filled in. On failure: why, ready to print after the program's name.
std::optional<std::string> CompleteOptions(const CLI::App& app, Options& options);

// The parameters file that the options name, made absolute ("-" stays standard output).
// Where the working directory is gone, a relative path stays relative, and its write
// fails naming it.
std::string ParametersFile(const Options& options);
// The files of the run that the options name: the outputs (--output, --trace, --record,
// --screenshot; "-" is none), the job script and the plug-in file that it reads, and the
// standard streams.
RunFiles FilesOf(const Options& options);

// velbatch's whole command line: the options; or, when the command line was handled
// (help, version: status 0, nothing left to say) or refused (status 2), a failure.
Result<Options> ParseCommandLine(int argc, char** argv);

}  // namespace velbatch
