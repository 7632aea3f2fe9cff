// A session of the stand-in application: where its resources are, in which language,
// and a fresh start of all its state. Tests, benchmarks, fuzzers and velbatch each run
// inside one.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

#include "velsim/sim/VELSimExport.h"

namespace velsim {

struct SessionOptions {
  std::string resourceDirectory;  // one folder per language beneath it
  std::string language = "en";
};

class VELSIM_API Session {
public:
  // Starts afresh: nothing recorded, registered, pending, injected or shown.
  explicit Session(SessionOptions options);
  // Destroys whatever delayed destructions are still pending, then starts afresh again.
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Starts afresh as a new session with the same options would, but keeps the resource
  // files already read: for a caller that runs many short sessions on files that do not
  // change meanwhile, such as a fuzzer, one session per input.
  void Restart();

  const SessionOptions& Options() const { return _options; }

private:
  SessionOptions _options;
};

// Resets every stand-in library's state, keeping the settings.
VELSIM_API void ResetStandIn();

}  // namespace velsim
