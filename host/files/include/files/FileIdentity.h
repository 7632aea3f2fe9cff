// Which file a path names, as the file system sees it: the host's one rule for "is this
// the same file", and whether writing to a path replaces a file or feeds a stream.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace velbatch {

// Whether two names that differ only as a file system that folds case sees them
// ("A.json", "a.json") are one entry of the directory: true where the directory folds
// them together.
using FoldProbe = std::function<bool(const std::filesystem::path& directory, const std::filesystem::path& one,
                                     const std::filesystem::path& other)>;

// The system's answer, learnt from the directory itself: when one name is there and the
// other is not, two entries (a folding directory would find both); when both are, one
// entry unless the directory lists both; when neither is, a probe name made there and
// looked up in another case, as git learns it (a directory that cannot take the probe,
// or does not exist, answers as one that folds). On Windows, where every directory is
// taken to fold, always true.
bool NamesFoldTogether(const std::filesystem::path& directory, const std::filesystem::path& one,
                       const std::filesystem::path& other);

// True when the two paths (UTF-8) name one file. When both exist: the same file by its
// identity (device and inode on POSIX; volume serial number and file index on Windows),
// whatever spelling or links lead there, hard links included. Otherwise: the same name,
// compared as the file system compares names (byte for byte on POSIX; on Windows without
// regard to case, trailing dots and blanks dropped), in the same existing directory, by
// that directory's identity. Besides, and whatever identities the file system reports
// (exFAT through FUSE gives each spelling of a name an inode of its own): the same path
// once links are followed, its names compared as the file system folds them (Unicode
// case folding) wherever `folds` says that a directory folds the two names together.
// Where the two rules disagree, the stricter holds: one file. A relative path starts in
// the working directory.
bool SameFile(const std::string& first, const std::string& second, const FoldProbe& folds = NamesFoldTogether);

// True when the path names, through any links, a character device (a terminal,
// /dev/null) or a pipe: what is written there goes out as a stream, and no file is
// replaced. Always false on Windows, where the host writes no device.
bool IsStream(const std::string& path);

}  // namespace velbatch
