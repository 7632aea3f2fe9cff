// The general publish and subscribe operations, which this toolkit does not offer.
// SPDX-License-Identifier: Apache-2.0
#include "VELEventSubscriber.h"
#include "velsim/records/ResultCodes.h"

// Refuses every general subscription request and keeps no state, so the calls may come in any
// order and have no effect on one another.
VELEventSubscriber::~VELEventSubscriber() = default;

// The null result is the only sign of refusal; the method and its data are not kept, so nothing is
// called later.
VELCallback VELEventSubscriber::AddCallback(VELEventSubscriber*, const char*, VELSubscriberMethod, void*) {
  return nullptr;
}
void VELEventSubscriber::RemoveCallback(VELEventSubscriber*, VELCallback) {}
void VELEventSubscriber::RemoveCallbacksOn(VELEventSubscriber*, const char*) {}
void VELEventSubscriber::RemoveSubscriberCallbacks(VELEventSubscriber*) {}
VELCallbackManager* VELEventSubscriber::GetCallbackManager(int) { return nullptr; }
// E_NOTIMPL is a failure code, so removals report failure too, whereas the callback removals above
// return silently.
HRESULT VELEventSubscriber::AddSubscription(VELEventSubscriber*, const char*) { return E_NOTIMPL; }
HRESULT VELEventSubscriber::AddSubscription(const char*, const char*) { return E_NOTIMPL; }
HRESULT VELEventSubscriber::RemoveSubscriptionsOn(VELEventSubscriber*) { return E_NOTIMPL; }
HRESULT VELEventSubscriber::RemoveSubscriptionsOn(const char*) { return E_NOTIMPL; }
HRESULT VELEventSubscriber::RemoveInterfaceSubscriptions(const char*) { return E_NOTIMPL; }
HRESULT VELEventSubscriber::RemoveInterfaceSubscriptions(const char*, const char*) { return E_NOTIMPL; }
