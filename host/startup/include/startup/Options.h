// The command lines of the host's programs: what to load, where its resources are, where
// to write.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Result.h"
#include "files/RunFiles.h"

namespace velbatch {

struct Options {
  std::string plugin = "Quondix";
  std::string pluginDirectory;                   // default: the program's own directory
  std::string resourceDirectory;                 // default: resources/ beside the program
  std::string language;                          // default: the environment's, English as fallback
  std::string output = "batch-parameters.json";  // "-": standard output
  std::string trace;                             // empty: none; "-": standard output
  std::string record;                            // velbatch's; empty: none
  std::string screenshot;                        // the window's; empty: none
  std::optional<std::string> script;             // "-": standard input
  // The outputs above ("-" is none), each of its kind and with its directory held open
  // from the check of the command line to its writes (ParseCommandLine fills them).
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

// velbatch's whole command line, and the window's. Each takes the options that the host's
// programs share (the plug-in, its resources and language, the parameters file, the
// trace), a job script, and its own (velbatch --record, the window --screenshot). Gives
// the options checked (no empty value, a plain plug-in name, UTF-8 names and paths, a
// language name, - only where it means standard output, no output naming the same file
// as another file of the run (see FilesOf) or taking the place of a file of another kind
// (MayReplace; and a screenshot's name ends in .png), the defaults beside the program
// filled in and the outputs' directories held; or, when the command line was handled (help, version: status 0, nothing
// left to say) or refused (kBadScript, why ready to print after the program's name), a failure.
Result<Options> ParseCommandLine(int argc, char** argv);
Result<Options> ParseWindowCommandLine(int argc, char** argv);

}  // namespace velbatch
