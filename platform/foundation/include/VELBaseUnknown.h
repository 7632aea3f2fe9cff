// The root of every application object: the component-model operations, the class
// description, and the class-wide allocator through which objects are made.
#pragma once

#include <cstddef>

#include "VELFoundationExport.h"
#include "VELMetaObject.h"
#include "VELTypes.h"

class VELFOUNDATION_API VELBaseUnknown {
public:
  VELBaseUnknown() noexcept = default;
  VELBaseUnknown(const VELBaseUnknown&) = delete;
  VELBaseUnknown& operator=(const VELBaseUnknown&) = delete;

  // Storage for one object of any class of the application. Gives null when no storage
  // can be had (or when a fault is injected); a new-expression then runs no constructor.
  static void* operator new(std::size_t size) noexcept;
  static void operator delete(void* storage) noexcept;

  virtual HRESULT QueryInterface(const VELInterfaceId& iid, void** object);
  // Reference counting: an object starts with one reference, and the last Release
  // destroys it. Objects owned by a dialog tree are never released by their users.
  virtual ULONG AddRef();
  virtual ULONG Release();
  virtual HRESULT GetTypeInfoCount(unsigned int* count);
  virtual HRESULT GetTypeInfo(unsigned int index, unsigned long locale, void** typeInfo);
  virtual HRESULT GetIDsOfNames(const VELInterfaceId& iid, char** names, unsigned int count,
                                unsigned long locale, long* ids);
  virtual HRESULT Invoke(long id, const VELInterfaceId& iid, unsigned long locale,
                         unsigned short flags, void* parameters, void* result, void* exception,
                         unsigned int* argumentError);
  virtual HRESULT QueryInterface(const char* interfaceName, void** object) const;

  virtual ~VELBaseUnknown();

  virtual const VELMetaObject* GetMetaObject() const;
  // Non-zero when the object's class is exactly the named one.
  virtual int IsA(const char* className) const;
  // Non-zero when the object's class is the named one or derives from it.
  virtual int IsAKindOf(const char* className) const;
  virtual VELBaseUnknown* GetImpl(int level = 0) const;
  virtual HRESULT SetImpl(VELBaseUnknown* implementation);
  virtual int IsNull() const;
  virtual int IsEqual(const VELBaseUnknown* other) const;
  virtual HRESULT ChangeComponentState(int fromState, int toState, const void* data);

  static const VELMetaObject& ClassMetaObject() noexcept;

private:
  ULONG _references = 1;
};
