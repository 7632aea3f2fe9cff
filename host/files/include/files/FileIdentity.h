// Which file a path names, as the file system sees it: the host's one rule for "is this
// the same file", and whether writing to a path replaces a file or feeds a stream.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

namespace velbatch {

// True when the two paths (UTF-8) name one file. When both exist: the same file by its
// identity (device and inode on POSIX; volume serial number and file index on Windows),
// whatever spelling or links lead there, hard links included. Otherwise: the same name,
// compared as the file system compares names (byte for byte on POSIX; on Windows without
// regard to case, trailing dots and blanks dropped), in the same existing directory, by
// that directory's identity. A relative path starts in the working directory.
bool SameFile(const std::string& first, const std::string& second);

// True when the path names, through any links, a character device (a terminal,
// /dev/null) or a pipe: what is written there goes out as a stream, and no file is
// replaced. Always false on Windows, where the host writes no device.
bool IsStream(const std::string& path);

}  // namespace velbatch
