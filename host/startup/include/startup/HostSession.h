// One run of the batch host: the plug-in, a session of the application, the host's
// batch window and the panel the plug-in made in it, torn down in the reverse order.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "VELDlgDialog.h"
#include "base/Result.h"
#include "files/Trace.h"
#include "startup/Options.h"
#include "startup/Plugin.h"
#include "velsim/sim/Observe.h"
#include "velsim/sim/Session.h"

namespace velbatch {

class HostSession {
public:
  // What the host watches from the start: the trace of host-visible calls (may be
  // empty) and the user in front of each message window.
  struct Watchers {
    velsim::Journal::Sink trace;
    std::function<void(const velsim::ShownMessage&)> messages;
  };

  // Starts the session and has the plug-in's factory make the panel in the batch window.
  // On failure: why there is no panel, with kBadPlugin.
  static Result<std::unique_ptr<HostSession>> Start(Plugin plugin, velsim::SessionOptions options, Watchers watchers);
  ~HostSession();

  VELBatchFrame& Panel() { return *_panel; }
  // Has the plug-in's factory make a new panel in the same window, then deletes the old
  // one: the panel of a job started again (the window's undo replays the job into it).
  // On failure (the factory made none, with kBadPlugin) the old panel stays.
  Status RenewPanel();

private:
  HostSession(Plugin plugin, velsim::SessionOptions options);

  Plugin _plugin;  // its code runs until the panel is gone
  velsim::Session _session;
  std::unique_ptr<VELDlgDialog> _window;
  std::unique_ptr<VELBatchFrame> _panel;
};

// Loads the plug-in that the options name, refuses with kBadScript an output that names
// one of the libraries it brought, opens the trace (in the directory held for it) and
// starts the session, the user in front of each message window as given; refuses then,
// with kBadScript, an output that names one of the panel's resource files. On failure: why the host could not start
// (printed after the program's name), with the exit status.
Result<std::unique_ptr<HostSession>> StartHost(const Options& options, Trace& trace,
                                               std::function<void(const velsim::ShownMessage&)> messages);

// Each resource file of the panel that was refused, as the host tells the user of it: a
// failure that the run goes on after.
std::vector<Failure> RefusedResources();

}  // namespace velbatch
