// The command line, through CLI11.
#include "Options.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "Language.h"
#include "OutputFile.h"
#include "Plugin.h"
#include "Shown.h"
#include "Utf8Paths.h"

namespace velbatch {

namespace {

// The option that names the same file as an earlier one, as "--a and --b", if any.
std::optional<std::string> SharedOutput(const Options& options) {
  const std::pair<const char*, const std::string*> outputs[] = {
      {"--output", &options.output}, {"--trace", &options.trace}, {"--record", &options.record}};
  // Starting j at i + 1 compares each pair once and no output with itself.
  for (std::size_t i = 0; i < std::size(outputs); ++i)
    for (std::size_t j = i + 1; j < std::size(outputs); ++j) {
      const std::string &one = *outputs[i].second, &other = *outputs[j].second;
      // Empty means the output was not asked for, and "-" is no file, so two outputs given as "-"
      // do not clash here.
      if (one.empty() || other.empty() || one == "-" || other == "-") continue;
      // SameFile compares the files themselves when both exist, else the real directory and name,
      // so a.json and ./a.json clash even before either is written.
      if (SameFile(one, other)) return std::string(outputs[i].first) + " and " + outputs[j].first;
    }
  return std::nullopt;
}

// The option whose value is not UTF-8 text, if any: every name and path velbatch takes
// is UTF-8, as the trace, the record and the parameters file hold it.
std::optional<std::string> NonUtf8Option(const Options& options, const std::string& script) {
  // The script is passed separately because options.script is optional. --language is left out, as
  // IsLanguageName judges it later.
  const std::pair<const char*, const std::string*> values[] = {
      {"the job script", &script},          {"--plugin", &options.plugin},
      {"--plugin-dir", &options.pluginDirectory}, {"--resources", &options.resourceDirectory},
      {"--output", &options.output},        {"--trace", &options.trace},
      {"--record", &options.record}};
  for (const auto& [name, value] : values)
    if (!IsUtf8(*value)) return std::string(name) + " " + Escaped(*value);
  return std::nullopt;
}

// The option given an empty value, if any: an empty path names nothing (an empty plug-in
// directory would have the system search its own library path).
std::optional<std::string> EmptyOption(const CLI::App& app) {
  // The count is zero for an option the user left out, so an unset --trace passes although its
  // value is empty. --language is not listed: given empty, it falls back to the environment's.
  for (const char* name : {"--plugin", "--plugin-dir", "--resources", "--output", "--trace", "--record"})
    if (app.count(name) && app.get_option(name)->as<std::string>().empty()) return std::string(name);
  return std::nullopt;
}

}  // namespace

// Gives the options to run with, or the exit status when there is nothing to run: 0 after help or
// version, 2 after a refusal, whose reason is already printed.
std::variant<Options, int> ParseCommandLine(int argc, char** argv) {
  Options options;
  std::string script;
  CLI::App app("velbatch: the batch host. Loads a job's plug-in, runs a job script (or an interactive "
               "session at a terminal) in its panel, and writes the job's parameters file.",
               "velbatch");
  app.set_version_flag("--version", std::string("velbatch ") + VELBATCH_VERSION);
  app.add_option("SCRIPT", script, "the job script; - reads it from standard input");
  // capture_default_str copies the value the field holds now into the help text, so it has to run
  // before parsing.
  app.add_option("--plugin", options.plugin, "the plug-in's plain name")->capture_default_str();
  app.add_option("--plugin-dir", options.pluginDirectory, "where the plug-in is (default: beside velbatch)");
  app.add_option("--resources", options.resourceDirectory, "the resource directory (default: resources beside velbatch)");
  app.add_option("--language", options.language, "the language of the texts (default: the environment's, else en)");
  app.add_option("--output", options.output, "where export writes the parameters file")->capture_default_str();
  app.add_option("--trace", options.trace, "write the host-visible calls as JSON Lines; - for standard output");
  app.add_option("--record", options.record, "keep the commands that ran as a job script that replays them");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 reports help and version as exceptions too; exit prints their text and returns 0. Its
    // various error codes all become 2.
    const int status = app.exit(error);
    return status == 0 ? 0 : 2;
  }
  // Set only when given, so a missing script stays distinct from an empty name.
  if (app.count("SCRIPT")) options.script = script;
  // Must run before the defaults are filled in: from there on an empty string means the option was
  // not given.
  if (const auto empty = EmptyOption(app)) {
    std::cerr << "velbatch: " << *empty << " was given an empty value, which names nothing; give one, or leave "
              << *empty << " out\n";
    return 2;
  }
  // Both separators are refused on every platform, so a backslash is no part of a plain name on
  // POSIX either.
  if (options.plugin.find_first_of("/\\") != std::string::npos) {
    std::cerr << "velbatch: --plugin " << Escaped(WithWordsCut(options.plugin, {options.plugin}))
              << " is no plain name; give the plug-in's name alone (Quondix), and its directory with --plugin-dir\n";
    return 2;
  }
  // Comes before SharedOutput, which converts the output names to paths as UTF-8.
  if (const auto wrong = NonUtf8Option(options, script)) {
    std::cerr << "velbatch: " << *wrong << " is not UTF-8 text; velbatch takes names and paths in UTF-8 only\n";
    return 2;
  }
  const std::string here = ProgramDirectory();
  if (options.pluginDirectory.empty()) options.pluginDirectory = here;
  if (options.resourceDirectory.empty())
    options.resourceDirectory = velsim::Utf8OfPath(velsim::PathFromUtf8(here) / "resources");
  if (options.language.empty()) options.language = EnvironmentLanguage();
  // Tests the environment's language as well as one given on the command line, since both are in
  // the same field by now.
  if (!IsLanguageName(options.language)) {
    std::cerr << "velbatch: --language " << Escaped(WithWordsCut(options.language, {options.language}))
              << " is no language name; give one such as en or fr (letters, digits, - and _)\n";
    return 2;
  }
  options.language = LanguageOfLocale(options.language);  // de-AT names the folder de_AT
  if (const auto shared = SharedOutput(options)) {
    std::cerr << "velbatch: " << *shared << " name the same file; give each output a file of its own\n";
    return 2;
  }
  return options;
}

}  // namespace velbatch
