// The command line, through CLI11.
// SPDX-License-Identifier: Apache-2.0
#include "startup/Options.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <tuple>

#include "base/Doing.h"
#include "base/Shown.h"
#include "job/FileKinds.h"
#include "startup/Language.h"
#include "startup/Plugin.h"
#include "velsim/records/Utf8Paths.h"

namespace velbatch {

namespace {

// What a plug-in's plain name may not hold: a separator, or on Windows the colon of a
// drive ("C:Name" names a file in that drive's current directory) or of a file's stream.
#ifdef _WIN32
constexpr const char* kNotInPlainName = "/\\:";
#else
constexpr const char* kNotInPlainName = "/\\";
#endif

// The option given "-" where it names no stream, if any: "-" is standard output for the
// parameters file and the trace, which are text written as the run goes, and never the
// name of a file.
std::optional<std::string> DashOption(const Options& options) {
  for (const auto& [name, value] :
       {std::pair{"--record", &options.record}, std::pair{"--screenshot", &options.screenshot}})
    if (*value == "-") return std::string(name);
  return std::nullopt;
}

// The option whose value is not UTF-8 text, if any: every name and path velbatch takes
// is UTF-8, as the trace, the record and the parameters file hold it.
std::optional<std::string> NonUtf8Option(const Options& options) {
  const std::string script = options.script.value_or("");
  const std::pair<const char*, const std::string*> values[] = {{"the job script", &script},
                                                               {"--plugin", &options.plugin},
                                                               {"--plugin-dir", &options.pluginDirectory},
                                                               {"--resources", &options.resourceDirectory},
                                                               {"--output", &options.output},
                                                               {"--trace", &options.trace},
                                                               {"--record", &options.record},
                                                               {"--screenshot", &options.screenshot}};
  for (const auto& [name, value] : values)
    if (!IsUtf8(*value)) return std::string(name) + " " + Escaped(*value);
  return std::nullopt;
}

// The option given an empty value, if any: an empty path names nothing (an empty plug-in
// directory would have the system search its own library path).
// A front end may lack one of them (the window has no --record, velbatch no --screenshot).
std::optional<std::string> EmptyOption(const CLI::App& app) {
  for (const char* name :
       {"--plugin", "--plugin-dir", "--resources", "--output", "--trace", "--record", "--screenshot"}) {
    const CLI::Option* option = app.get_option_no_throw(name);
    if (option && option->count() > 0 && option->as<std::string>().empty()) return std::string(name);
  }
  return std::nullopt;
}

// The outputs that the options name, each of its kind, their directories held from now.
RunFiles OutputsOf(const Options& options) {
  RunFiles outputs;
  for (const auto& [name, value, kind] : {std::tuple{"--output", &options.output, FileKind::kParameters},
                                          {"--trace", &options.trace, FileKind::kTrace},
                                          {"--record", &options.record, FileKind::kJobScript},
                                          {"--screenshot", &options.screenshot, FileKind::kPngPicture}})
    if (!value->empty() && *value != "-") outputs.push_back({*value, name, true, kind, OutputPlace::Hold(*value)});
  return outputs;
}

// A program of the host as its command line shows it: its name, what it is, what its job
// script does, and the one option of its own.
struct Program {
  const char* name;
  const char* description;
  const char* script;
  const char* option;
  std::string Options::*value;
  const char* optionHelp;
};

const Program kVelbatch = {
    "velbatch",
    "velbatch: the batch host. Loads a job's plug-in, runs a job script (or an interactive session at a terminal) "
    "in its panel, and writes the job's parameters file.",
    "the job script; - reads it from standard input",
    "--record",
    &Options::record,
    "keep the commands that ran as a job script that replays them"};

const Program kWindow = {
    "velbatch-window",
    "velbatch-window: the batch host in a window. Loads a job's plug-in, shows its panel, runs a job script into it "
    "first if one is given, and lets you work the panel and run the batch.",
    "a job script to run into the panel first; - reads it from standard input",
    "--screenshot",
    &Options::screenshot,
    "after the job script, save the window as a PNG picture and quit"};

// The options that every program of the host takes.
void AddHostOptions(CLI::App& app, Options& options) {
  app.add_option("--plugin", options.plugin, "the plug-in's plain name")->capture_default_str();
  app.add_option("--plugin-dir", options.pluginDirectory, "where the plug-in is (default: beside the program)");
  app.add_option("--resources", options.resourceDirectory,
                 "the resource directory (default: resources beside the program)");
  app.add_option("--language", options.language, "the language of the texts (default: the environment's, else en)");
  app.add_option("--output", options.output, "where export writes the parameters file")->capture_default_str();
  app.add_option("--trace", options.trace, "write the host-visible calls as JSON Lines; - for standard output");
}

// The options checked and the defaults filled in, after parsing.
Status CompleteOptions(const CLI::App& app, Options& options) {
  if (const auto empty = EmptyOption(app))
    return Failure{*empty + " was given an empty value, which names nothing; give one, or leave " + *empty + " out",
                   kBadScript};
  if (options.plugin.find_first_of(kNotInPlainName) != std::string::npos)
    return Failure{"--plugin " + Escaped(WithWordsCut(options.plugin, {options.plugin})) +
                       " is no plain name; give the plug-in's name alone (Quondix), and its directory with "
                       "--plugin-dir",
                   kBadScript};
  if (const auto wrong = NonUtf8Option(options))
    return Failure{*wrong + " is not UTF-8 text; velbatch takes names and paths in UTF-8 only", kBadScript};
  const std::string here = ProgramDirectory();
  if (options.pluginDirectory.empty()) options.pluginDirectory = here;
  if (options.resourceDirectory.empty())
    options.resourceDirectory = velsim::Utf8OfPath(velsim::PathFromUtf8(here) / "resources");
  if (options.language.empty()) options.language = EnvironmentLanguage();
  if (!IsLanguageName(options.language))
    return Failure{"--language " + Escaped(WithWordsCut(options.language, {options.language})) +
                       " is no language name; give one such as en or fr (letters, digits, - and _, at most " +
                       std::to_string(kLanguageNameLimit) + ")",
                   kBadScript};
  options.language = LanguageOfLocale(options.language);  // de-AT names the folder de_AT
  if (const auto dash = DashOption(options))
    return Failure{*dash + " -: - names standard output only for --output and --trace; give " + *dash +
                       " a file (./- for a file named -)",
                   kBadScript};
  if (!options.screenshot.empty() && !options.screenshot.ends_with(".png"))
    return Failure{"--screenshot " + Escaped(WithWordsCut(options.screenshot, {options.screenshot})) +
                       ": the screenshot is a PNG picture; name a file ending in .png",
                   kBadScript};
  options.outputs = OutputsOf(options);
  if (Status apart = FirstClash(FilesOf(options)); !apart) return apart;
  for (const RunFile& output : options.outputs)
    if (Status replaceable = MayReplace(output); !replaceable) return replaceable;
  return {};
}

Result<Options> Parse(const Program& program, int argc, char** argv) {
  Options options;
  CLI::App app(program.description, program.name);
  // On Windows CLI11 takes "/name" for an option; here a word starting with "/" is a path.
  app.allow_windows_style_options(false);
  app.set_version_flag("--version", std::string(program.name) + " " + VELBATCH_VERSION);
  app.add_option("SCRIPT", options.script, program.script);
  AddHostOptions(app, options);
  app.add_option(program.option, options.*program.value, program.optionHelp);
  const Doing doing("reading the command line");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return Failure{"", app.exit(error) == 0 ? 0 : kBadScript};
  }
  if (Status completed = CompleteOptions(app, options); !completed) return completed.Fault();
  return options;
}

}  // namespace

std::string ParametersFile(const Options& options) {
  if (options.output == "-") return options.output;
  std::error_code gone;
  const std::filesystem::path output = std::filesystem::absolute(velsim::PathFromUtf8(options.output), gone);
  return gone ? options.output : velsim::Utf8OfPath(output);
}

RunFiles FilesOf(const Options& options) {
  RunFiles files = options.outputs;
  if (options.script && *options.script != "-")
    files.push_back({*options.script, "the job script " + *options.script, false});
  const std::string plugin = Plugin::FileName(options.pluginDirectory, options.plugin);
  files.push_back({plugin, "the plug-in " + plugin, false});
  for (RunFile& stream : StandardStreams()) files.push_back(std::move(stream));
  for (RunFile& loaded : ProgramFiles()) files.push_back(std::move(loaded));
  return files;
}

Result<Options> ParseCommandLine(int argc, char** argv) { return Parse(kVelbatch, argc, argv); }

Result<Options> ParseWindowCommandLine(int argc, char** argv) { return Parse(kWindow, argc, argv); }

}  // namespace velbatch
