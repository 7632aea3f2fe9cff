// velbatch's heap: mimalloc, on the system's huge pages where it offers them. velbatch
// links it ahead of the C library, so its malloc serves every allocation of the process.
// SPDX-License-Identifier: Apache-2.0
#include <mimalloc.h>

namespace {

// A large job fills hundreds of MiB of heap once, in many small blocks: on the system's
// 4 KiB pages nearly a quarter of velbatch's time went to their page faults, one in every
// 2 KiB of the parameters file. Set before main, ahead of the job's allocations; the
// heap's first segment, which the C++ runtime's start opened, keeps its small pages.
[[maybe_unused]] const bool kHugePages = [] {
  mi_option_enable(mi_option_large_os_pages);
  return true;
}();

}  // namespace
