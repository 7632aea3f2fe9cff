// The subscriber side of the application's event model: its virtual operations, in the
// order of the class's table. The panel only inherits them; the contract names them and
// leaves their signatures open. The dialog toolkit's callbacks go through
// VELCommand::AddAnalyseNotificationCB.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "VELBaseUnknown.h"
#include "VELDialogExport.h"

class VELCallbackManager;
class VELEventSubscriber;
class VELNotification;

// A registration handle.
typedef void* VELCallback;
typedef void (VELEventSubscriber::*VELSubscriberMethod)(VELEventSubscriber* publisher, const char* eventName,
                                                        void* data);

class VELDIALOG_API VELEventSubscriber : public VELBaseUnknown {
public:
  VELEventSubscriber() noexcept = default;
  ~VELEventSubscriber() override;

  virtual VELCallback AddCallback(VELEventSubscriber* publisher, const char* eventName, VELSubscriberMethod method,
                                  void* data);
  virtual void RemoveCallback(VELEventSubscriber* publisher, VELCallback callback);
  virtual void RemoveCallbacksOn(VELEventSubscriber* publisher, const char* eventName);
  virtual void RemoveSubscriberCallbacks(VELEventSubscriber* subscriber);
  virtual VELCallbackManager* GetCallbackManager(int create = 0);
  // Each pair of overloads is declared second form first: the Microsoft C++ ABI gives a
  // class's virtual overloads their slots in the reverse of their declaration, and the
  // host's table has the first form first.
  virtual HRESULT AddSubscription(const char* interfaceName, const char* eventName);
  virtual HRESULT AddSubscription(VELEventSubscriber* publisher, const char* eventName);
  virtual HRESULT RemoveSubscriptionsOn(const char* eventName);
  virtual HRESULT RemoveSubscriptionsOn(VELEventSubscriber* publisher);
  virtual HRESULT RemoveInterfaceSubscriptions(const char* interfaceName, const char* eventName);
  virtual HRESULT RemoveInterfaceSubscriptions(const char* interfaceName);
};
