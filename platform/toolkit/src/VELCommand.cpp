// Commands: names, handler registration, delayed destruction, and quiet defaults.
// SPDX-License-Identifier: Apache-2.0
#include "VELCommand.h"

#include "velsim/standin/EventLoop.h"
#include "velsim/standin/MetaObjectDefinition.h"

// Gives commands their basic behaviour: a stored name and prompt, and defaults that do nothing and
// report S_OK, 0 or null. Handler registration and delayed destruction are passed on to the single
// EventLoop, which holds plain pointers to commands. The destructor therefore has to withdraw the
// command from it.
VEL_DEFINE_META_OBJECT(VELCommand, VELBaseUnknown)

VELCommand::VELCommand(const VELString& name) : _name(name) {}

VELCommand::~VELCommand() {
  velsim::standin::EventLoop& loop = velsim::standin::EventLoop::Get();
  // Covers the command both as sender and as subscriber, so no later notification reaches it.
  loop.DropRegistrations(this);
  // Without this, a queued command destroyed early, for example by its parent, would be deleted a
  // second time.
  loop.ForgetDestruction(this);
}

VELCallbackManager* VELCommand::GetCallbackManager(int) { return nullptr; }

VELCallback VELCommand::AddAnalyseNotificationCB(VELCommand* sender, VELNotification* notification,
                                                 VELCommandMethod method, void* data) {
  // The command registers itself as the subscriber; a null sender, notification or method stores
  // nothing and yields a null handle.
  return velsim::standin::EventLoop::Get().Register(sender, notification, this, method, data);
}

void VELCommand::RequestDelayedDestruction() { velsim::standin::EventLoop::Get().RequestDestruction(this); }
void VELCommand::LogicalDeath() {}
const VELString& VELCommand::GetName() const { return _name; }
void VELCommand::SetName(const VELString& name) { _name = name; }
HRESULT VELCommand::Activate(VELCommand*, VELNotification*) { return S_OK; }
HRESULT VELCommand::Desactivate(VELCommand*, VELNotification*) { return S_OK; }
HRESULT VELCommand::Cancel(VELCommand*, VELNotification*) { return S_OK; }
int VELCommand::AnalyseNotification(VELCommand*, VELNotification*) { return 0; }
int VELCommand::SendCommandSpecificObject(const char*, VELNotification*) { return 0; }
void VELCommand::SetPrompt(const VELUnicodeString& prompt) { _prompt = prompt; }
VELUnicodeString VELCommand::GetPrompt() const { return _prompt; }
VELUnicodeString VELCommand::GetStatusPrompt() const { return _prompt; }
void VELCommand::BeginCommand() {}
void VELCommand::EndCommand() {}
void VELCommand::Reset() {}
void VELCommand::UndoCommand() {}
int VELCommand::GetGlobalUndo() const { return 0; }
