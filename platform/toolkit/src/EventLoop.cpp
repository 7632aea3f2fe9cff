// Delivery of notifications, delayed destruction and the modal message window.
// SPDX-License-Identifier: Apache-2.0
#include "velsim/standin/EventLoop.h"

#include <algorithm>

#include "VELDlgNotify.h"
#include "velsim/records/StringAccess.h"
#include "velsim/standin/Runtime.h"

namespace velsim::standin {

// Keeps one process-wide list of handler registrations and calls the matching ones synchronously,
// in the order they were registered. Each Send holds an Event, whose depth count puts off two
// kinds of cleanup until the outermost one ends: erasing dead registrations, then deleting the
// commands queued for destruction. Destructors of commands call DropRegistrations and
// ForgetDestruction, so neither list keeps a pointer to a destroyed command. Message windows are
// recorded and passed to a hook.
EventLoop& EventLoop::Get() {
  static EventLoop loop;
  return loop;
}

VELCallback EventLoop::Register(VELCommand* sender, VELNotification* notification, VELCommand* subscriber,
                                VELCommandMethod method, void* data) {
  if (!sender || !notification || !subscriber || !method) return nullptr;
  _registrations.push_back({sender, notification, subscriber, method, data, true});
  // The handle only has to be unique and non-null while the registration lives: the
  // registration's number, never dereferenced.
  return reinterpret_cast<VELCallback>(_registrations.size());  // NOLINT(performance-no-int-to-ptr)
}

void EventLoop::Send(VELCommand* sender, VELNotification* notification) {
  Event event;
  // Registrations made by a handler are for later notifications: only those present
  // now are delivered. Indexes stay valid, since nothing is compacted while an event runs.
  const std::size_t count = _registrations.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Registration& registration = _registrations[i];
    if (!registration.live || registration.sender != sender || registration.notification != notification) continue;
    VELCommand* subscriber = registration.subscriber;
    const VELCommandMethod method = registration.method;
    (subscriber->*method)(sender, notification, registration.data);
  }
}

void EventLoop::DropRegistrations(const VELCommand* command) {
  for (Registration& registration : _registrations) {
    if (registration.live && (registration.sender == command || registration.subscriber == command)) {
      // Only marked here, since a Send further up the stack may be walking the vector by index and
      // erasing would shift its entries. The mark also makes that Send skip the handler.
      registration.live = false;
      ++_dropped;
    }
  }
  if (_depth == 0) Compact();
}

void EventLoop::Compact() {
  if (_dropped == 0) return;
  std::erase_if(_registrations, [](const Registration& registration) { return !registration.live; });
  _dropped = 0;
}

// Dead entries stay in the vector while an event runs: five stored with two dropped count as
// three.
std::size_t EventLoop::RegistrationCount() const { return _registrations.size() - _dropped; }

std::size_t EventLoop::RegistrationsOn(const VELCommand* sender, const VELNotification* notification) const {
  return static_cast<std::size_t>(
      std::count_if(_registrations.begin(), _registrations.end(), [&](const Registration& r) {
        return r.live && r.sender == sender && (!notification || r.notification == notification);
      }));
}

void EventLoop::RequestDestruction(VELCommand* command) {
  if (command && std::find(_pending.begin(), _pending.end(), command) == _pending.end()) _pending.push_back(command);
}

void EventLoop::ForgetDestruction(const VELCommand* command) { std::erase(_pending, command); }

void EventLoop::DestroyPending() {
  // A destruction may destroy children that are pending too; they leave the queue then.
  while (!_pending.empty()) {
    VELCommand* command = _pending.front();
    // Taken off before the delete, because the destructors that run there edit this same queue.
    _pending.erase(_pending.begin());
    delete command;
  }
}

EventLoop::Event::Event() { ++Get()._depth; }

EventLoop::Event::~Event() {
  EventLoop& loop = Get();
  // A send made from a handler raises the depth to 2; its end brings it back to 1 and leaves the
  // cleanup to the outer event.
  if (--loop._depth > 0) return;
  loop.Compact();
  loop.DestroyPending();
}

int EventLoop::ShowModal(const VELDlgNotify& window, const VELUnicodeString& message, const VELUnicodeString& title) {
  ShownMessage shown{velsim::TextOf(window.GetName()), title.ConvertToChar(), message.ConvertToChar()};
  Runtime::Get().journal.Record(
      {"VELDlgNotify::DisplayBlocked", {shown.window, shown.text, shown.title}, std::int64_t{1}});
  _messages.push_back(shown);
  const VELDlgNotify* outer = _modal;
  _modal = &window;
  struct Restore {
    const VELDlgNotify*& modal;
    const VELDlgNotify* outer;
    ~Restore() { modal = outer; }
  } restore{_modal, outer};
  if (_modalHook) _modalHook(shown);
  return 1;
}

void EventLoop::Reset() {
  _registrations.clear();
  _dropped = 0;
  // Queued commands are forgotten here, not deleted.
  _pending.clear();
  _modal = nullptr;
  _modalHook = nullptr;
  _messages.clear();
}

}  // namespace velsim::standin
