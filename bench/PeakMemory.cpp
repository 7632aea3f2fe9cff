// Runs a program and writes its peak resident memory, in KiB, to a file.
// Usage: QuondixPeakMemory REPORT PROGRAM [ARGUMENT...]; the exit status is the program's.
// Linux counts a process's peak from the memory of the process it was started from
// (a started process shares or copies its parent's pages until it loads its program),
// so a program started straight from a benchmark binary holding a large job would be
// charged that binary's memory. Started from this small process instead, its peak is
// its own.
// SPDX-License-Identifier: Apache-2.0
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: QuondixPeakMemory REPORT PROGRAM [ARGUMENT...]\n");
    return 125;
  }
  const pid_t child = fork();
  if (child < 0) return 126;
  if (child == 0) {
    execv(argv[2], argv + 2);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) return 126;
  std::FILE* report = std::fopen(argv[1], "w");
  if (!report || std::fprintf(report, "%ld\n", usage.ru_maxrss) < 0 || std::fclose(report) != 0) return 126;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 126;
}
