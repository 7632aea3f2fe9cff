// The options that the host's programs share: what to load, where its resources are,
// where to write; and the files of the run that they name.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <optional>
#include <string>

#include "files/RunFiles.h"

namespace velbatch {

// Each program's own options extend these (VelbatchOptions, WindowOptions); a program's
// command line (CommandLine) reads and checks them all.
struct Options {
  std::string plugin = "Quondix";
  std::string pluginDirectory;                   // default: the program's own directory
  std::string resourceDirectory;                 // default: resources/ beside the program
  std::string language;                          // default: the environment's, English as fallback
  std::string output = "batch-parameters.json";  // "-": standard output
  std::string trace;                             // empty: none; "-": standard output
  std::optional<std::string> script;             // "-": standard input
  // The outputs that the command line names ("-" is none), the program's own among them,
  // each of its kind and with its directory held open from the check of the command line
  // to its writes.
  RunFiles outputs;
};

// The parameters file that the options name, made absolute ("-" stays standard output).
// Where the working directory is gone, a relative path stays relative, and its write
// fails naming it.
std::string ParametersFile(const Options& options);
// The files of the run that the options name: the outputs as checked (Options::outputs),
// the job script and the plug-in file that it reads, the standard streams, and the
// program with the libraries it has loaded by now.
RunFiles FilesOf(const Options& options);

}  // namespace velbatch
