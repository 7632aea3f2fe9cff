// The plug-in of a batch job, loaded at run time by its plain name, and the factory it
// exports.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <memory>
#include <string>

#include "VELBatchFrame.h"
#include "base/Result.h"

namespace velbatch {

using GetBatchFrameFunction = VELBatchFrame* (*)(VELDialog* parent, const VELString& name);

class Plugin {
public:
  // The file that the plug-in of that plain name is loaded from: libNAME.so (NAME.dll on
  // Windows) in the directory.
  static std::string FileName(const std::string& directory, const std::string& name);
  // Loads the library and finds GetBatchFrame in it, a function of its code. On failure:
  // a message that names the file tried and why it could not be used.
  static Result<Plugin> Load(const std::string& file);

  GetBatchFrameFunction Factory() const { return _factory; }

private:
  struct Unload {
    void operator()(void* library) const;
  };
  Plugin(std::unique_ptr<void, Unload> library, GetBatchFrameFunction factory)
      : _library(std::move(library)), _factory(factory) {}

  std::unique_ptr<void, Unload> _library;  // unloaded last, after every object it made
  GetBatchFrameFunction _factory;
};

// The directory that holds the running program (where its plug-ins and resources sit),
// as UTF-8; empty when the system cannot say.
std::string ProgramDirectory();

}  // namespace velbatch
