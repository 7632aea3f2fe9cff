// velbatch's command line: what to load, where its resources are, where to write.
#pragma once

#include <optional>
#include <string>
#include <variant>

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

// The options, or the exit status when the command line was handled (help, version) or
// refused (its message already printed).
std::variant<Options, int> ParseCommandLine(int argc, char** argv);

}  // namespace velbatch
