// Reading a job script and running it.
#include "ScriptFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "Utf8Paths.h"

namespace velbatch {

namespace fs = std::filesystem;

std::variant<Script, ScriptRefusal> ReadScript(const std::string& name) {
  std::ostringstream content;
  Script script{name == "-" ? "<stdin>" : name, fs::current_path(), {}};
  if (name == "-") {
    content << std::cin.rdbuf();
  } else {
    const fs::path path = velsim::PathFromUtf8(name);
    std::error_code error;
    if (fs::is_directory(path, error))
      return ScriptRefusal{"cannot read the job script " + name + ": it is a directory; name a script file", true};
    std::ifstream file(path, std::ios::binary);
    if (!file || !(content << file.rdbuf()))
      return ScriptRefusal{"cannot read the job script " + name + ": " + std::strerror(errno) +
                               "; check the name and that you may read it",
                           true};
    script.directory = fs::absolute(path).parent_path();
  }
  ParsedScript parsed = ParseJobScript(content.str());
  if (const auto* error = std::get_if<ScriptError>(&parsed))
    return ScriptRefusal{script.shownName + ":" + std::to_string(error->line) + ": " + error->message, false};
  script.commands = std::move(std::get<std::vector<ScriptCommand>>(parsed));
  return script;
}

std::optional<std::string> RunScript(JobRunner& runner, const Script& script,
                                     const std::function<void(const std::vector<std::string>&)>& ran) {
  for (const ScriptCommand& command : script.commands) {
    auto outcome = runner.Run(command.words, script.directory);
    if (const auto* error = std::get_if<std::string>(&outcome))
      return script.shownName + ":" + std::to_string(command.line) + ": " + *error;
    if (ran) ran(std::get<std::vector<std::string>>(outcome));
  }
  return std::nullopt;
}

}  // namespace velbatch
