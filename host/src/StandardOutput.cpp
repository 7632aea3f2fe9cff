// Standard output: its broken pipes and its last flush.
#include "StandardOutput.h"

#include <csignal>
#include <iostream>

namespace velbatch {

void IgnoreBrokenPipes() {
#ifndef _WIN32
  std::signal(SIGPIPE, SIG_IGN);
#endif
}

bool StandardOutputComplete(std::string_view program) {
  if (std::cout.flush()) return true;
  std::cerr << program
            << "standard output could not take everything the job printed (a full device or a closed pipe), so "
               "what show, dump, export and the message windows printed is incomplete\n";
  return false;
}

}  // namespace velbatch
