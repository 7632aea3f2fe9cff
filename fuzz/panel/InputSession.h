// The stand-in's session as the panel fuzzers hold it: one for the process, on the panel's
// built resources, restarted after each input.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "velsim/sim/Observe.h"
#include "velsim/sim/Session.h"

namespace quondix::fuzz {

// The session of one input: every input starts from a fresh stand-in, while the resource
// files are read once for the process, not once for each input. The journal is off: what
// a fuzzer reads of it, the batch calls of an export, it records for the export alone
// (RecordedExport). Whatever the input made goes when it ends, so that libFuzzer, which
// counts an input's allocations against its frees, sees no leak.
class InputSession {
public:
  InputSession() : _session(Process()) { velsim::TheJournal().SetEnabled(false); }
  ~InputSession() { _session.Restart(); }
  InputSession(const InputSession&) = delete;
  InputSession& operator=(const InputSession&) = delete;

private:
  static velsim::Session& Process() {
    static velsim::Session session({QUONDIX_RESOURCE_DIR, "en"});
    return session;
  }

  velsim::Session& _session;
};

}  // namespace quondix::fuzz
