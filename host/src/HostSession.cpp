// The batch window and the panel's life.
#include "HostSession.h"

namespace velbatch {

HostSession::HostSession(Plugin plugin, velsim::SessionOptions options)
    : _plugin(std::move(plugin)), _session(std::move(options)) {}

std::variant<std::unique_ptr<HostSession>, std::string> HostSession::Start(Plugin plugin,
                                                                           velsim::SessionOptions options,
                                                                           Watchers watchers) {
  std::unique_ptr<HostSession> host(new HostSession(std::move(plugin), std::move(options)));
  // The host reads the journal only through the trace: without one, nothing is recorded,
  // so a large job does not keep every call in memory.
  velsim::TheJournal().SetEnabled(static_cast<bool>(watchers.trace));
  velsim::TheJournal().SetSink(std::move(watchers.trace));
  velsim::WhileMessageShown(std::move(watchers.messages));
  host->_window.reset(new VELDlgDialog(nullptr, VELString("BatchWindow")));
  if (!host->_window) return std::string("the batch window could not be made: out of memory");
  host->_panel.reset(host->_plugin.Factory()(host->_window.get(), VELString("DataExchange")));
  if (!host->_panel) return std::string("the plug-in's GetBatchFrame made no panel");
  return host;
}

HostSession::~HostSession() {
  // The panel leaves the window's children as it goes, through its virtual destructor.
  _panel.reset();
  _window.reset();
}

}  // namespace velbatch
