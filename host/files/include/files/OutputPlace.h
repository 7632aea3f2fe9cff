// The directory an output goes into, held open from the check of the run's files to the
// write, so that the file is written into the directory that the check saw.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "base/Result.h"

namespace velbatch {

class OutputPlace {
public:
  // Opens the directory of the path as it is now: a handle on Windows, a descriptor on
  // POSIX systems. A directory that does not exist (or cannot be opened) is held as
  // none, and "-", standard output, has none. Never fails: a write that needs the
  // directory says what is wrong with it.
  static std::shared_ptr<const OutputPlace> Hold(const std::string& path);
  ~OutputPlace();
  OutputPlace(const OutputPlace&) = delete;
  OutputPlace& operator=(const OutputPlace&) = delete;

  // Nothing while the path's directory is the one held, or there was none and there is
  // none still. Otherwise, with kCannotWrite, that it is no longer the directory checked:
  // moved, removed, replaced or made a link since (or made, when there was none), so
  // that a file written there would go somewhere no check has seen.
  Status Unchanged() const;

  // The directory as the path names it ("." for a name alone).
  const std::filesystem::path& Directory() const { return _directory; }
  // True when the directory was opened; when not, why not (the system's reason).
  bool Held() const;
  const std::string& WhyNotHeld() const { return _whyNotHeld; }
#ifdef _WIN32
  void* Handle() const { return _handle; }
#else
  int Descriptor() const { return _descriptor; }
#endif

private:
  explicit OutputPlace(std::filesystem::path directory);

  std::filesystem::path _directory;
  std::string _whyNotHeld;
#ifdef _WIN32
  void* _handle = nullptr;  // INVALID_HANDLE_VALUE's stand-in is null: none held
#else
  int _descriptor = -1;
#endif
};

}  // namespace velbatch
