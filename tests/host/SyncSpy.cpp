// Loaded into velbatch with LD_PRELOAD by the output tests: stands between it and the
// system's fsync and renameat, and notes each call, in order, in the file that
// SYNC_SPY_LOG names, so that a test sees what reaches the disk before and after a rename.
// SPDX-License-Identifier: Apache-2.0
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>

namespace {

void Note(const char* call, const char* path) {
  const char* log = std::getenv("SYNC_SPY_LOG");
  if (!log) return;
  const int file = open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (file < 0) return;
  dprintf(file, "%s %s\n", call, path);
  close(file);
}

template <typename Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int fsync(int descriptor) {
  static const auto real = Real<int (*)(int)>("fsync");
  char entry[64], target[PATH_MAX] = {};
  std::snprintf(entry, sizeof entry, "/proc/self/fd/%d", descriptor);
  if (readlink(entry, target, sizeof target - 1) < 0) target[0] = '?';
  Note("fsync", target);
  return real(descriptor);
}

extern "C" __attribute__((visibility("default"))) int renameat(int fromDirectory, const char* from, int toDirectory,
                                                               const char* to) {
  static const auto real = Real<int (*)(int, const char*, int, const char*)>("renameat");
  Note("rename", to);
  return real(fromDirectory, from, toDirectory, to);
}
