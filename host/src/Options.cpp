// The command line, through CLI11.
#include "Options.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "Language.h"
#include "Plugin.h"
#include "Utf8Paths.h"

namespace velbatch {

void AddHostOptions(CLI::App& app, Options& options) {
  app.add_option("--plugin", options.plugin, "the plug-in's plain name")->capture_default_str();
  app.add_option("--plugin-dir", options.pluginDirectory, "where the plug-in is (default: beside the program)");
  app.add_option("--resources", options.resourceDirectory, "the resource directory (default: resources beside the program)");
  app.add_option("--language", options.language, "the language of the texts (default: the environment's, else en)");
  app.add_option("--output", options.output, "where export writes the parameters file")->capture_default_str();
  app.add_option("--trace", options.trace, "write the host-visible calls as JSON Lines; - for standard output");
}

std::optional<std::string> CompleteOptions(Options& options) {
  const std::string here = ProgramDirectory();
  if (options.pluginDirectory.empty()) options.pluginDirectory = here;
  if (options.resourceDirectory.empty())
    options.resourceDirectory = velsim::Utf8OfPath(velsim::PathFromUtf8(here) / "resources");
  if (options.language.empty()) options.language = EnvironmentLanguage();
  if (!IsLanguageName(options.language))
    return "--language " + options.language + " is no language name; give one such as en or fr (letters, digits, - and _)";
  options.language = LanguageOfLocale(options.language);  // de-AT names the folder de_AT
  return std::nullopt;
}

std::variant<Options, int> ParseCommandLine(int argc, char** argv) {
  Options options;
  CLI::App app("velbatch: the batch host. Loads a job's plug-in, runs a job script (or an interactive "
               "session at a terminal) in its panel, and writes the job's parameters file.",
               "velbatch");
  app.set_version_flag("--version", std::string("velbatch ") + VELBATCH_VERSION);
  app.add_option("SCRIPT", options.script, "the job script; - reads it from standard input");
  AddHostOptions(app, options);
  app.add_option("--record", options.record, "keep the commands that ran as a job script that replays them");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    const int status = app.exit(error);
    return status == 0 ? 0 : 2;
  }
  if (const auto refused = CompleteOptions(options)) {
    std::cerr << "velbatch: " << *refused << "\n";
    return 2;
  }
  return options;
}

}  // namespace velbatch
