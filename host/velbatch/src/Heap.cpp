// velbatch's heap: mimalloc, on the system's huge pages where it offers them. velbatch
// links it ahead of the C library, so its malloc serves every allocation of the process.
// SPDX-License-Identifier: Apache-2.0
#include <mimalloc.h>

#include <cstddef>
#include <new>

namespace {

// A large job fills hundreds of MiB of heap once, in many small blocks: on the system's
// 4 KiB pages nearly a quarter of velbatch's time went to their page faults, one in every
// 2 KiB of the parameters file. Set by the program's first initialiser (its
// .preinit_array runs before any library's), ahead of the C++ runtime's start, whose first
// allocation opens the heap's first segment: set any later, that segment kept its small
// pages, and a job of 100,000 files fits in it nearly whole.
void UseHugePages(int, char**, char**) { mi_option_enable(mi_option_large_os_pages); }
[[gnu::section(".preinit_array"), gnu::used]] void (*const kUseHugePages)(int, char**, char**) = UseHugePages;

// An allocation that fails as the language says: the new handler is asked until it gives
// up, then std::bad_alloc, which velbatch reports ("the memory ran out while ...") after
// removing its temporaries.
template <class Allocate>
void* NewOrThrow(Allocate allocate) {
  for (;;) {
    if (void* block = allocate()) return block;
    const std::new_handler handler = std::get_new_handler();
    if (!handler) throw std::bad_alloc();
    handler();
  }
}

}  // namespace

// The throwing forms of operator new, which mimalloc's library (built as C) ends with
// abort() when the memory runs out. Its own nothrow forms and every operator delete, all
// on the same heap, serve as they are.
void* operator new(std::size_t size) {
  return NewOrThrow([size] { return mi_malloc(size); });
}
void* operator new[](std::size_t size) {
  return NewOrThrow([size] { return mi_malloc(size); });
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  return NewOrThrow([=] { return mi_malloc_aligned(size, static_cast<std::size_t>(alignment)); });
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return NewOrThrow([=] { return mi_malloc_aligned(size, static_cast<std::size_t>(alignment)); });
}
