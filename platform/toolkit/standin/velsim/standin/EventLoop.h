// The toolkit's process-wide state: the registered handlers and their delivery, the
// delayed destructions, the modal message window, and the messages shown.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "VELCommand.h"
#include "VELDialogExport.h"
#include "velsim/records/DialogRecords.h"

class VELDialog;
class VELDlgNotify;

namespace velsim::standin {

class VELDIALOG_API EventLoop {
public:
  static EventLoop& Get();

  // Registration and delivery of handlers (VELCommand::AddAnalyseNotificationCB).
  VELCallback Register(VELCommand* sender, VELNotification* notification, VELCommand* subscriber,
                       VELCommandMethod method, void* data);
  // Delivers the notification to every handler registered for it on the sender, in the
  // order of registration; a handler dropped meanwhile is skipped. Runs as one event.
  void Send(VELCommand* sender, VELNotification* notification);
  // Drops every registration in which the command is the sender or the subscriber.
  void DropRegistrations(const VELCommand* command);
  std::size_t RegistrationCount() const;
  // How many live registrations have this sender (and this notification, when given).
  std::size_t RegistrationsOn(const VELCommand* sender, const VELNotification* notification = nullptr) const;

  // Delayed destruction: the command is destroyed when the outermost event ends.
  void RequestDestruction(VELCommand* command);
  void ForgetDestruction(const VELCommand* command);
  std::size_t PendingDestructions() const { return _pending.size(); }
  void DestroyPending();

  // One user event: delayed destructions run when the outermost one ends.
  class VELDIALOG_API Event {
  public:
    Event();
    ~Event();
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
  };

  // The modal message window: while one is shown, no other input is delivered. The
  // modal hook is the user in front of it; it returns when the user closes the window.
  using ModalHook = std::function<void(const ShownMessage&)>;
  void SetModalHook(ModalHook hook) { _modalHook = std::move(hook); }
  int ShowModal(const VELDlgNotify& window, const VELUnicodeString& message, const VELUnicodeString& title);
  bool ModalShown() const { return _modal != nullptr; }
  const std::vector<ShownMessage>& Messages() const { return _messages; }

  // Every dialog object made and not yet destroyed.
  void Born(VELDialog* dialog) {
    ++_liveDialogs;
    (void)dialog;
  }
  void Died(VELDialog* dialog) {
    --_liveDialogs;
    (void)dialog;
  }
  std::size_t LiveDialogs() const { return _liveDialogs; }

  // Starts afresh for a new session: nothing registered, pending, shown or modal.
  void Reset();

private:
  EventLoop() = default;
  void Compact();

  struct Registration {
    VELCommand* sender;
    VELNotification* notification;
    VELCommand* subscriber;
    VELCommandMethod method;
    void* data;
    bool live;
  };
  std::vector<Registration> _registrations;
  std::size_t _dropped = 0;
  int _depth = 0;
  std::vector<VELCommand*> _pending;
  const VELDlgNotify* _modal = nullptr;
  ModalHook _modalHook;
  std::vector<ShownMessage> _messages;
  std::size_t _liveDialogs = 0;
};

}  // namespace velsim::standin
