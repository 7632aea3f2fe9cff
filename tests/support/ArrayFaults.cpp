// The program's replacement of the nothrow array allocator: the standard one, unless the
// switch says this allocation fails. On ELF systems the program's definition is the one
// every shared library of the process calls, the panel's included.
// SPDX-License-Identifier: Apache-2.0
#include "ArrayFaults.h"

#include <cstddef>
#include <new>

namespace quondix::test {

velsim::AllocationFaults& ArrayAllocations() {
  static velsim::AllocationFaults faults;
  return faults;
}

}  // namespace quondix::test

#ifndef _WIN32
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  if (quondix::test::ArrayAllocations().NextShouldFail()) return nullptr;
  // The throwing form's storage, which the standard delete[] takes back.
  try {
    return ::operator new[](size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
#endif
