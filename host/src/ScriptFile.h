// A job script read from its file (or standard input) and run command by command, shared
// by the host's front ends.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "JobRunner.h"
#include "JobScript.h"

namespace velbatch {

struct Script {
  std::string shownName;            // in SCRIPT:LINE messages
  std::filesystem::path directory;  // relative paths start here
  std::vector<ScriptCommand> commands;
};

// Why a script was refused: it could not be read ("cannot read the job script ...",
// printed after the program's name), or a line of it is malformed ("SCRIPT:LINE: ...").
struct ScriptRefusal {
  std::string message;
  bool unreadable;
};

// Reads and parses the script named on the command line ("-": standard input).
std::variant<Script, ScriptRefusal> ReadScript(const std::string& name);

// Runs the commands in order, telling `ran` of each that ran (as a script would replay
// it), and stops at the first that cannot run; gives then "SCRIPT:LINE: what is wrong".
std::optional<std::string> RunScript(JobRunner& runner, const Script& script,
                                     const std::function<void(const std::vector<std::string>&)>& ran = {});

}  // namespace velbatch
