// velbatch's command line: the options that the host's programs share, and velbatch's own.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

#include "startup/CommandLine.h"

namespace velbatch {

struct VelbatchOptions : Options {
  std::string record;  // the record of an interactive session; empty: none
};

// Reads velbatch's command line (argv[0] is the program) as CommandLine::Read does: the
// options of a run, the text asked for, or why the words are refused.
Reading<VelbatchOptions> ReadVelbatchCommandLine(int argc, char** argv);

}  // namespace velbatch
