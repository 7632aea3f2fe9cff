// Defines a class's description and its GetMetaObject, for the stand-in's classes.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "VELMetaObject.h"

#define VEL_DEFINE_META_OBJECT(Class, Base)                            \
  const VELMetaObject& Class::ClassMetaObject() noexcept {             \
    static const VELMetaObject meta(#Class, &Base::ClassMetaObject()); \
    return meta;                                                       \
  }                                                                    \
  const VELMetaObject* Class::GetMetaObject() const { return &ClassMetaObject(); }
