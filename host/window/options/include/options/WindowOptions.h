// velbatch-window's command line: the options that the host's programs share, and the
// window's own.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

#include "startup/CommandLine.h"

namespace velbatch {

struct WindowOptions : Options {
  std::string screenshot;  // the window's picture, taken in place of a person's work; empty: none
};

// Reads the window's command line (argv[0] is the program) as CommandLine::Read does: the
// options of a run, the text asked for, or why the words are refused. A screenshot's
// name ends in .png.
Reading<WindowOptions> ReadWindowCommandLine(int argc, char** argv);

}  // namespace velbatch
