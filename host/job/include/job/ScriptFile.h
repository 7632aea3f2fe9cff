// A job script read from its file (or standard input) and run command by command, shared
// by the host's front ends.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/Result.h"
#include "job/JobRunner.h"
#include "job/JobScript.h"

namespace velbatch {

struct Script {
  std::string shownName;            // in SCRIPT:LINE messages
  std::filesystem::path directory;  // relative paths start here
  std::vector<ScriptCommand> commands;
};

// Reads the script named on the command line ("-": standard input) as its bytes arrive,
// refusing it at its first fault or over its limits (see ScriptReader), and parses it.
// An empty script is a job that does nothing, and a read that fails is no end of one. On
// failure, with kBadScript: that it could not be opened or read, with the system's
// reason ("cannot read the job script ..."), or where it is malformed, located
// ("SCRIPT:LINE: ..."); names and words in the message shown escaped.
Result<Script> ReadScript(const std::string& name);

// Runs the commands in order, telling `ran` of each that ran (as a script would replay
// it), and stops at the first that cannot run; fails then with kBadScript, located:
// "SCRIPT:LINE: what is wrong". A run that the runner stopped after a line (a directory no
// longer the one checked: JobRunner::Continuing) fails there with kCannotWrite, located,
// saying why. Each command's words are handed over as it runs, so a large job's words are
// held once and the script's commands are spent.
Status RunScript(JobRunner& runner, Script& script,
                 const std::function<void(const std::vector<std::string>&)>& ran = {});

}  // namespace velbatch
