// The subscriber side of the application's event model. The dialog toolkit's own
// callbacks go through VELCommand::AddAnalyseNotificationCB; the general publish and
// subscribe operations declared here are not offered by this toolkit and answer so.
#pragma once

#include "VELBaseUnknown.h"
#include "VELDialogExport.h"

class VELCallbackManager;
class VELEventSubscriber;
class VELNotification;

// A registration handle; null when nothing was registered.
typedef void* VELCallback;
typedef void (VELEventSubscriber::*VELSubscriberMethod)(VELEventSubscriber* publisher,
                                                       const char* eventName, void* data);

class VELDIALOG_API VELEventSubscriber : public VELBaseUnknown {
public:
  VELEventSubscriber() noexcept = default;
  ~VELEventSubscriber() override;

  // Not offered: registers nothing and returns null.
  virtual VELCallback AddCallback(VELEventSubscriber* publisher, const char* eventName,
                                  VELSubscriberMethod method, void* data);
  // Not offered: there is nothing to remove.
  virtual void RemoveCallback(VELEventSubscriber* publisher, VELCallback callback);
  virtual void RemoveCallbacksOn(VELEventSubscriber* publisher, const char* eventName);
  virtual void RemoveSubscriberCallbacks(VELEventSubscriber* subscriber);
  // No callback manager: null.
  virtual VELCallbackManager* GetCallbackManager(int create = 0);
  // Not offered: E_NOTIMPL. Each pair of overloads is declared second form first: the
  // Microsoft C++ ABI gives a class's virtual overloads their slots in the reverse of
  // their declaration, and the host's table has the first form first.
  virtual HRESULT AddSubscription(const char* interfaceName, const char* eventName);
  virtual HRESULT AddSubscription(VELEventSubscriber* publisher, const char* eventName);
  virtual HRESULT RemoveSubscriptionsOn(const char* eventName);
  virtual HRESULT RemoveSubscriptionsOn(VELEventSubscriber* publisher);
  virtual HRESULT RemoveInterfaceSubscriptions(const char* interfaceName, const char* eventName);
  virtual HRESULT RemoveInterfaceSubscriptions(const char* interfaceName);
};
