// The class description that every VELBaseUnknown answers with: its name and its base.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "VELFoundationExport.h"

class VELFOUNDATION_API VELMetaObject {
public:
  constexpr VELMetaObject(const char* className, const VELMetaObject* base) noexcept
      : _className(className), _base(base) {}

  // The class's name; static storage, never null.
  const char* GetClassName() const noexcept { return _className; }
  // The base class's description, null for the root.
  const VELMetaObject* GetBase() const noexcept { return _base; }
  // Non-zero when this class is the named one or derives from it.
  int IsAKindOf(const char* className) const noexcept;

private:
  const char* _className;
  const VELMetaObject* _base;
};
