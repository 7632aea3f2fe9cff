// A path that a job chooses in a selection box, as the box reports it: absolute, and
// one the panel can carry as the file or directory it names.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <filesystem>
#include <string>

#include "base/Result.h"

namespace velbatch {

// The path as a selection box reports it: absolute, a relative one taken from `base`,
// "." and ".." taken by name, a trailing separator dropped. On Windows a path that starts
// with \\?\ is kept as given, as the system takes it as it stands; a drive-relative one
// ("D:name") is taken from `base` when `base` is on that drive, and "/" becomes "\". On
// failure, why the path cannot be made absolute: it is relative and `base` is empty (the
// working directory is gone), it is relative to the current directory of another drive,
// which a job cannot know, or it is another Windows device path (\\.\, \\?\ with a slash,
// \??\), named by its start.
Result<std::string> AbsolutePath(std::string word, const std::filesystem::path& base);

// Nothing when no name of the path holds a backslash, so that the panel carries the path
// as itself; else why not, naming it. The panel joins a directory and a name with a
// backslash, and the parameters file takes every backslash for a separator, so on POSIX
// systems a path with a backslash in a name would name another file. On Windows, where
// "\" is a separator, no name holds one.
Status CheckNoBackslashInNames(const std::string& path);

}  // namespace velbatch
