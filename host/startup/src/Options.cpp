// The files of a run that its options name.
// SPDX-License-Identifier: Apache-2.0
#include "startup/Options.h"

#include <filesystem>

#include "startup/Plugin.h"
#include "velsim/records/Utf8Paths.h"

namespace velbatch {

std::string ParametersFile(const Options& options) {
  if (options.output == "-") return options.output;
  std::error_code gone;
  const std::filesystem::path output = std::filesystem::absolute(velsim::PathFromUtf8(options.output), gone);
  return gone ? options.output : velsim::Utf8OfPath(output);
}

RunFiles FilesOf(const Options& options) {
  RunFiles files = options.outputs;
  if (options.script && *options.script != "-")
    files.push_back({*options.script, "the job script " + *options.script, false});
  const std::string plugin = Plugin::FileName(options.pluginDirectory, options.plugin);
  files.push_back({plugin, "the plug-in " + plugin, false});
  for (RunFile& stream : StandardStreams()) files.push_back(std::move(stream));
  for (RunFile& loaded : ProgramFiles()) files.push_back(std::move(loaded));
  return files;
}

}  // namespace velbatch
