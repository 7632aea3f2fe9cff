// A program's command line, through CLI11.
// SPDX-License-Identifier: Apache-2.0
#include "startup/CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>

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

// The value as a message quotes it: cut when long, its controls escaped.
std::string InMessage(const std::string& value) { return Escaped(WithWordsCut(value, {value})); }

// CLI11's refusal of the words as the host says it: after the program's name, so with a
// small letter where a word starts it, and escaped, as it quotes the words.
Failure Refusal(const CLI::ParseError& error, const std::vector<std::string>& words) {
  std::string message = error.what();
  if (message.size() > 1 && std::isupper(static_cast<unsigned char>(message[0])) &&
      std::islower(static_cast<unsigned char>(message[1])))
    message[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(message[0])));
  return {Escaped(WithWordsCut(message, words)) + "; --help lists the options", kBadScript};
}

}  // namespace

CommandLine::CommandLine(const Program& program, Options& options)
    : _options(options), _app(std::make_unique<CLI::App>(program.description, program.name)) {
  // On Windows CLI11 takes "/name" for an option; here a word starting with "/" is a path.
  _app->allow_windows_style_options(false);
  _app->set_version_flag("--version", std::string(program.name) + " " + VELBATCH_VERSION);
  _app->add_option("SCRIPT", options.script, program.script);
  _app->add_option("--plugin", options.plugin, "the plug-in's plain name")->capture_default_str();
  _app->add_option("--plugin-dir", options.pluginDirectory, "where the plug-in is (default: beside the program)");
  _app->add_option("--resources", options.resourceDirectory,
                   "the resource directory (default: resources beside the program)");
  _app->add_option("--language", options.language, "the language of the texts (default: the environment's, else en)");
  _app->add_option("--output", options.output, "where export writes the parameters file")->capture_default_str();
  _app->add_option("--trace", options.trace, "write the host-visible calls as JSON Lines; - for standard output");
  _outputs = {{"--output", &options.output, FileKind::kParameters, true},
              {"--trace", &options.trace, FileKind::kTrace, true}};
}

CommandLine::~CommandLine() = default;

void CommandLine::AddOutput(const std::string& name, std::string& path, FileKind kind, const std::string& help) {
  _app->add_option(name, path, help);
  _outputs.push_back({name, &path, kind, false});
}

void CommandLine::AddCheck(std::function<Status()> check) { _checks.push_back(std::move(check)); }

Result<std::optional<Asked>> CommandLine::Read(int argc, char** argv) {
  const Doing doing("reading the command line");
  try {
    _app->parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return std::optional<Asked>(Asked{_app->help()});
  } catch (const CLI::CallForVersion& version) {
    return std::optional<Asked>(Asked{std::string(version.what()) + "\n"});
  } catch (const CLI::ParseError& error) {
    return Refusal(error, std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
  }
  VELBATCH_RETURN_IF_FAILED(CheckWords());
  VELBATCH_RETURN_IF_FAILED(Complete());
  return std::optional<Asked>();
}

// The words as given: no option given an empty value, a plain plug-in name, and every
// name and path in UTF-8.
Status CommandLine::CheckWords() {
  // An empty path names nothing (an empty plug-in directory would have the system search
  // its own library path).
  std::vector<std::pair<std::string, const std::string*>> values = {{"--plugin", &_options.plugin},
                                                                    {"--plugin-dir", &_options.pluginDirectory},
                                                                    {"--resources", &_options.resourceDirectory}};
  for (const Output& output : _outputs) values.emplace_back(output.name, output.path);
  const auto empty = std::find_if(values.begin(), values.end(), [this](const auto& entry) {
    return _app->get_option(entry.first)->count() > 0 && entry.second->empty();
  });
  if (empty != values.end())
    return Failure{
        empty->first + " was given an empty value, which names nothing; give one, or leave " + empty->first + " out",
        kBadScript};
  if (_options.plugin.find_first_of(kNotInPlainName) != std::string::npos)
    return Failure{"--plugin " + InMessage(_options.plugin) +
                       " is no plain name; give the plug-in's name alone (Quondix), and its directory with "
                       "--plugin-dir",
                   kBadScript};
  // Every name and path the host takes is UTF-8, as the trace, the record and the
  // parameters file hold it.
  const std::string script = _options.script.value_or("");
  values.insert(values.begin(), {"the job script", &script});
  for (const auto& [name, value] : values)
    if (!IsUtf8(*value))
      return Failure{name + " " + Escaped(*value) + " is not UTF-8 text; velbatch takes names and paths in UTF-8 only",
                     kBadScript};
  return {};
}

// The defaults filled in, the language and the outputs checked, and the outputs'
// directories held from now.
Status CommandLine::Complete() {
  const std::string here = ProgramDirectory();
  if (_options.pluginDirectory.empty()) _options.pluginDirectory = here;
  if (_options.resourceDirectory.empty())
    _options.resourceDirectory = velsim::Utf8OfPath(velsim::PathFromUtf8(here) / "resources");
  if (_options.language.empty()) _options.language = EnvironmentLanguage();
  if (!IsLanguageName(_options.language))
    return Failure{"--language " + InMessage(_options.language) +
                       " is no language name; give one such as en or fr (letters, digits, - and _, at most " +
                       std::to_string(kLanguageNameLimit) + ")",
                   kBadScript};
  _options.language = LanguageOfLocale(_options.language);  // de-AT names the folder de_AT
  // "-" is standard output for the texts written as the run goes, and never the name of
  // a file.
  for (const Output& output : _outputs)
    if (*output.path == "-" && !output.dashIsStandardOutput)
      return Failure{output.name + " -: - names standard output only for --output and --trace; give " + output.name +
                         " a file (./- for a file named -)",
                     kBadScript};
  for (const auto& check : _checks) VELBATCH_RETURN_IF_FAILED(check());
  for (const Output& output : _outputs)
    if (!output.path->empty() && *output.path != "-")
      _options.outputs.push_back({*output.path, output.name, true, output.kind, OutputPlace::Hold(*output.path)});
  VELBATCH_RETURN_IF_FAILED(FirstClash(FilesOf(_options)));
  for (const RunFile& output : _options.outputs) VELBATCH_RETURN_IF_FAILED(MayReplace(output));
  return {};
}

}  // namespace velbatch
