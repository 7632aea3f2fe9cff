// The root of every application object: the component-model operations, the class
// description, and the class-wide allocator through which objects are made.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstddef>

#include "VELFoundationExport.h"
#include "VELMetaObject.h"
#include "VELTypes.h"

// The component-model operations that open every object's table of virtual operations.
// A class of their own: the Microsoft C++ ABI groups the virtual overloads that one class
// introduces, and so would put the two forms of QueryInterface side by side at the
// table's head, where the by-name form belongs after Invoke.
class VELBaseDispatch {
public:
  virtual HRESULT QueryInterface(const VELInterfaceId& iid, void** object) = 0;
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;
  virtual HRESULT GetTypeInfoCount(unsigned int* count) = 0;
  virtual HRESULT GetTypeInfo(unsigned int index, unsigned long locale, void** typeInfo) = 0;
  virtual HRESULT GetIDsOfNames(const VELInterfaceId& iid, char** names, unsigned int count, unsigned long locale,
                                long* ids) = 0;
  virtual HRESULT Invoke(long id, const VELInterfaceId& iid, unsigned long locale, unsigned short flags,
                         void* parameters, void* result, void* exception, unsigned int* argumentError) = 0;

protected:
  // Objects are destroyed through VELBaseUnknown, whose destructor is virtual.
  ~VELBaseDispatch() = default;
};

class VELFOUNDATION_API VELBaseUnknown : public VELBaseDispatch {
public:
  VELBaseUnknown() noexcept = default;
  VELBaseUnknown(const VELBaseUnknown&) = delete;
  VELBaseUnknown& operator=(const VELBaseUnknown&) = delete;

  // Storage for one object of any class of the application. Gives null when no storage
  // can be had, which every caller tests; a new-expression then runs no constructor.
  static void* operator new(std::size_t size) noexcept;
  static void operator delete(void* storage) noexcept;

  // The virtual operations are those of the class's table, in its order; the contract
  // names them and leaves their signatures open.
  HRESULT QueryInterface(const VELInterfaceId& iid, void** object) override;
  // Reference counting, for the objects that a holder gives up with Release.
  ULONG AddRef() override;
  ULONG Release() override;
  HRESULT GetTypeInfoCount(unsigned int* count) override;
  HRESULT GetTypeInfo(unsigned int index, unsigned long locale, void** typeInfo) override;
  HRESULT GetIDsOfNames(const VELInterfaceId& iid, char** names, unsigned int count, unsigned long locale,
                        long* ids) override;
  HRESULT Invoke(long id, const VELInterfaceId& iid, unsigned long locale, unsigned short flags, void* parameters,
                 void* result, void* exception, unsigned int* argumentError) override;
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
