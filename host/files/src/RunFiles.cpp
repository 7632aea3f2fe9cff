// The one-file rule between the files of a run.
// SPDX-License-Identifier: Apache-2.0
#include "files/RunFiles.h"

#include "base/Shown.h"
#include "files/FileIdentity.h"
#include "velsim/sim/Observe.h"

namespace velbatch {

namespace {

// An output that a write would put a new file in the place of: not a device or a pipe,
// which are written through as they are.
bool Replaced(const RunFile& file) { return file.output && !IsStream(file.path); }

}  // namespace

Status Clash(const RunFile& file, std::span<const RunFile> files) {
  for (const RunFile& other : files)
    if ((Replaced(file) || Replaced(other)) && SameFile(file.path, other.path))
      return Failure{Escaped(WithWordsCut(
                         other.role + " and " + file.role + " name the same file; give each output a file of its own",
                         {other.path, file.path})),
                     kBadScript};
  return {};
}

Status FirstClash(std::span<const RunFile> files) {
  for (std::size_t i = 1; i < files.size(); ++i)
    if (Status apart = Clash(files[i], files.first(i)); !apart) return apart;
  return {};
}

RunFiles SessionResourceFiles() {
  RunFiles files;
  for (std::string& path : velsim::ResourceFilePaths())
    files.push_back({path, "the panel's resource file " + path, false});
  return files;
}

RunFiles StandardStreams() {
#ifdef _WIN32
  return {};
#else
  return {{"/dev/stdin", "the standard input", false},
          {"/dev/stdout", "the standard output (- for --output and --trace)", false},
          {"/dev/stderr", "the standard error", false}};
#endif
}

}  // namespace velbatch
