// Class descriptions: the kind-of test along the chain of bases.
// SPDX-License-Identifier: Apache-2.0
#include "VELMetaObject.h"

#include <cstring>

int VELMetaObject::IsAKindOf(const char* className) const noexcept {
  if (!className) return 0;
  for (const VELMetaObject* meta = this; meta; meta = meta->_base)
    if (std::strcmp(meta->_className, className) == 0) return 1;
  return 0;
}
