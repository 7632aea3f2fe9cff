// The interactive session: the job's commands typed at a prompt, and the record of the
// ones that ran as a job script that replays them.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <memory>
#include <string>

#include "job/JobRunner.h"

namespace velbatch {

// Reads commands from standard input until "quit" or its end, or until the run stops
// (JobRunner::Continuing), which it then gives. With a record path, every command that ran
// is kept there, the file rewritten whole after each one in the directory held for it.
Status RunInteractive(JobRunner& runner, const std::string& recordPath, std::shared_ptr<const OutputPlace> recordPlace);

}  // namespace velbatch
