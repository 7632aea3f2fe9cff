// The batch window and the panel's life.
// SPDX-License-Identifier: Apache-2.0
#include "startup/HostSession.h"

#include "base/Doing.h"
#include "base/Shown.h"

namespace velbatch {

HostSession::HostSession(Plugin plugin, velsim::SessionOptions options)
    : _plugin(std::move(plugin)), _session(std::move(options)) {}

Result<std::unique_ptr<HostSession>> HostSession::Start(Plugin plugin, velsim::SessionOptions options,
                                                        Watchers watchers) {
  std::unique_ptr<HostSession> host(new HostSession(std::move(plugin), std::move(options)));
  // The host reads the journal only through the trace: without one, nothing is recorded,
  // so a large job does not keep every call in memory.
  velsim::TheJournal().SetEnabled(static_cast<bool>(watchers.trace));
  velsim::TheJournal().SetSink(std::move(watchers.trace));
  velsim::WhileMessageShown(std::move(watchers.messages));
  // The application's objects come from its own operator new, which gives null when the
  // memory runs out.
  host->_window = std::make_unique<VELDlgDialog>(nullptr, VELString("BatchWindow"), 0);
  if (!host->_window) return Failure{"the batch window could not be made: out of memory", kBadPlugin};
  host->_panel.reset(host->_plugin.Factory()(host->_window.get(), VELString("DataExchange")));
  if (!host->_panel) return Failure{"the plug-in's GetBatchFrame made no panel", kBadPlugin};
  return host;
}

Status HostSession::RenewPanel() {
  std::unique_ptr<VELBatchFrame> panel(_plugin.Factory()(_window.get(), VELString("DataExchange")));
  if (!panel) return Failure{"the plug-in's GetBatchFrame made no panel", kBadPlugin};
  _panel = std::move(panel);
  return {};
}

HostSession::~HostSession() {
  // Nothing of the teardown is recorded: the trace is over (or dropped, as a run that ran
  // out of memory unwinds), and a record made now could need memory there is none of.
  velsim::TheJournal().SetSink(nullptr);
  velsim::TheJournal().SetEnabled(false);
  // The panel leaves the window's children as it goes, through its virtual destructor.
  _panel.reset();
  _window.reset();
}

Result<std::unique_ptr<HostSession>> StartHost(const Options& options, Trace& trace,
                                               std::function<void(const velsim::ShownMessage&)> messages) {
  const Doing doing("loading the plug-in and making its panel");
  auto plugin = Plugin::Load(Plugin::FileName(options.pluginDirectory, options.plugin));
  if (!plugin) return Failure{Escaped(plugin.Fault().message) + "; check --plugin and --plugin-dir", kBadPlugin};
  // The plug-in brings the libraries it needs: no output may take the place of one.
  const RunFiles files = FilesOf(options);
  VELBATCH_RETURN_IF_FAILED(FirstClash(files));
  VELBATCH_RETURN_IF_FAILED(trace.Open(options.trace, HeldPlace(options.outputs, FileKind::kTrace)));
  auto host = HostSession::Start(std::move(*plugin), {options.resourceDirectory, options.language},
                                 {trace.Sink(), std::move(messages)});
  if (!host) return host;
  // The panel's resource files are known once the session has looked for them.
  for (const RunFile& resource : SessionResourceFiles()) VELBATCH_RETURN_IF_FAILED(Clash(resource, files));
  return host;
}

std::vector<Failure> RefusedResources() {
  // Without its catalog the panel stays empty, without its title file the widgets go untitled.
  std::vector<Failure> failures;
  for (const velsim::ResourceError& refused : velsim::RefusedResourceFiles()) {
    const bool catalog = refused.file.ends_with(".catalog");
    failures.push_back({std::string(catalog ? "the panel's message catalog" : "a resource file") + " was refused, so " +
                        (catalog ? "the panel stays empty" : "widgets go without their titles") + ": " +
                        Escaped(refused.Describe()) + "; check --resources and --language"});
  }
  return failures;
}

}  // namespace velbatch
