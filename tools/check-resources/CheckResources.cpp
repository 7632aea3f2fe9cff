// check-resources: says whether every language's resource files hold exactly the English
// keys, with texts that are not empty and keep the English texts' layout.
// Usage: check-resources RESOURCE_DIRECTORY
#include <iostream>

#include "ResourceCheck.h"
#include "velsim/records/Utf8Paths.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: check-resources RESOURCE_DIRECTORY (the folder that holds en/ and the other languages)\n";
    return 2;
  }
  try {
    const auto findings = quondix::resources::CheckResources(velsim::PathFromUtf8(argv[1]));
    for (const auto& finding : findings) std::cerr << finding.Describe() << "\n";
    if (!findings.empty()) {
      std::cerr << findings.size() << (findings.size() == 1 ? " fault" : " faults") << " in the resource files of " << argv[1] << "\n";
      return 1;
    }
    std::cout << "every language of " << argv[1] << " holds the English keys\n";
    return 0;
  } catch (const std::exception& error) {  // a folder that cannot be listed
    std::cerr << "check-resources: " << error.what() << "\n";
    return 1;
  }
}
