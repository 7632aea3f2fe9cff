// The root object: component-model defaults, reference counting, the class-wide allocator.
// SPDX-License-Identifier: Apache-2.0
#include "VELBaseUnknown.h"

#include <cstring>
#include <new>

#include "velsim/records/ResultCodes.h"
#include "velsim/standin/Runtime.h"

// Gives objects their default behaviour: allocation that the runtime's armed faults can make fail,
// a reference count that deletes the object at zero, and refusals for most component calls.
// Questions of type go through GetMetaObject to a chain of class descriptions. Because operator
// new is noexcept, a null from it makes the new-expression yield null without running a
// constructor.
void* VELBaseUnknown::operator new(std::size_t size) noexcept {
  if (velsim::standin::Runtime::Get().allocations.NextShouldFail()) return nullptr;
  return ::operator new(size, std::nothrow);
}

void VELBaseUnknown::operator delete(void* storage) noexcept { ::operator delete(storage); }

VELBaseUnknown::~VELBaseUnknown() = default;

HRESULT VELBaseUnknown::QueryInterface(const VELInterfaceId&, void** object) {
  if (object) *object = nullptr;
  return E_NOINTERFACE;
}

ULONG VELBaseUnknown::AddRef() { return ++_references; }

ULONG VELBaseUnknown::Release() {
  // The count is kept in a local because the object, and _references with it, may be gone by the
  // return.
  const ULONG left = --_references;
  if (left == 0) delete this;
  return left;
}

HRESULT VELBaseUnknown::GetTypeInfoCount(unsigned int* count) {
  if (count) *count = 0;
  return S_OK;
}

HRESULT VELBaseUnknown::GetTypeInfo(unsigned int, unsigned long, void** typeInfo) {
  if (typeInfo) *typeInfo = nullptr;
  return E_NOTIMPL;
}

HRESULT VELBaseUnknown::GetIDsOfNames(const VELInterfaceId&, char**, unsigned int, unsigned long, long*) {
  return E_NOTIMPL;
}

HRESULT VELBaseUnknown::Invoke(long, const VELInterfaceId&, unsigned long, unsigned short, void*, void*, void*,
                               unsigned int*) {
  return E_NOTIMPL;
}

HRESULT VELBaseUnknown::QueryInterface(const char* interfaceName, void** object) const {
  if (object) *object = nullptr;
  // A null `object` fails even when the class matches. Success adds no reference, so the caller
  // has none of its own to release.
  if (interfaceName && IsAKindOf(interfaceName) && object) {
    *object = const_cast<VELBaseUnknown*>(this);
    return S_OK;
  }
  return E_NOINTERFACE;
}

const VELMetaObject& VELBaseUnknown::ClassMetaObject() noexcept {
  // The null base ends the walk in VELMetaObject::IsAKindOf.
  static constexpr VELMetaObject meta("VELBaseUnknown", nullptr);
  return meta;
}

const VELMetaObject* VELBaseUnknown::GetMetaObject() const { return &ClassMetaObject(); }

// Compares with the name of one class description alone, where IsAKindOf also accepts its bases.
int VELBaseUnknown::IsA(const char* className) const {
  return className && std::strcmp(GetMetaObject()->GetClassName(), className) == 0;
}

int VELBaseUnknown::IsAKindOf(const char* className) const { return GetMetaObject()->IsAKindOf(className); }

VELBaseUnknown* VELBaseUnknown::GetImpl(int) const { return const_cast<VELBaseUnknown*>(this); }

HRESULT VELBaseUnknown::SetImpl(VELBaseUnknown*) { return E_NOTIMPL; }

int VELBaseUnknown::IsNull() const { return 0; }

int VELBaseUnknown::IsEqual(const VELBaseUnknown* other) const { return other == this; }

HRESULT VELBaseUnknown::ChangeComponentState(int, int, const void*) { return E_NOTIMPL; }
