// velbatch's own options, beside the shared ones.
// SPDX-License-Identifier: Apache-2.0
#include "options/VelbatchOptions.h"

namespace velbatch {

namespace {

// Parses velbatch's command line by adding its own --record to the shared options, then reading
// all the words in one pass.
constexpr Program kVelbatch = {
    "velbatch",
    "velbatch: the batch host. Loads a job's plug-in, runs a job script (or an interactive session at a terminal) "
    "in its panel, and writes the job's parameters file.",
    "the job script; - reads it from standard input"};

}  // namespace

Reading<VelbatchOptions> ReadVelbatchCommandLine(int argc, char** argv) {
  VelbatchOptions options;
  CommandLine line(kVelbatch, options);
  // Added before Read, so that the pass knows --record; without it on the command line, record
  // stays empty, which CheckMode requires of a script's run.
  line.AddOutput("--record", options.record, FileKind::kJobScript,
                 "keep the commands that ran as a job script that replays them");
  VELBATCH_ASSIGN_OR_RETURN(std::optional<Asked> asked, line.Read(argc, argv));
  // A text was asked for, so the options are dropped.
  if (asked) return Reading<VelbatchOptions>(std::move(*asked));
  return Reading<VelbatchOptions>(std::move(options));
}

}  // namespace velbatch
