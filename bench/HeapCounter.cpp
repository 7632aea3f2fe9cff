// The global operator new and delete of the memory benchmark: malloc and free, with the
// usable size of each block counted, so that every library of the process is measured.
// SPDX-License-Identifier: Apache-2.0
#include "HeapCounter.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

std::size_t live = 0;
std::size_t peak = 0;

void* Allocate(std::size_t size) noexcept {
  void* block = std::malloc(size ? size : 1);
  if (!block) return nullptr;
  live += malloc_usable_size(block);
  peak = std::max(peak, live);
  return block;
}

void Free(void* block) noexcept {
  if (!block) return;
  live -= malloc_usable_size(block);
  std::free(block);
}

void* AllocateOrThrow(std::size_t size) {
  if (void* block = Allocate(size)) return block;
  throw std::bad_alloc();
}

}  // namespace

namespace quondix::bench {

std::size_t LiveHeapBytes() { return live; }
std::size_t PeakHeapBytes() { return peak; }
void ResetHeapPeak() { peak = live; }

}  // namespace quondix::bench

void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* block) noexcept { Free(block); }
void operator delete[](void* block) noexcept { Free(block); }
void operator delete(void* block, std::size_t) noexcept { Free(block); }
void operator delete[](void* block, std::size_t) noexcept { Free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Free(block); }
