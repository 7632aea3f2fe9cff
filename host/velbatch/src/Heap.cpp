// velbatch's heap: mimalloc, on the system's huge pages where it offers them. velbatch
// links it ahead of the C library, so its malloc serves every allocation of the process.
// SPDX-License-Identifier: Apache-2.0
#include <mimalloc.h>

#include <cstddef>

namespace {

// A large job fills hundreds of MiB of heap once, in many small blocks: on the system's
// 4 KiB pages a fifth of velbatch's time went to their page faults, one in every 2 KiB of
// the parameters file. Set before main, ahead of the job's allocations.
[[maybe_unused]] const bool kHugePages = [] {
  mi_option_enable(mi_option_large_os_pages);
  return mi_reserve_os_memory(std::size_t{1} << 30, true, true) == 0;
}();

}  // namespace
