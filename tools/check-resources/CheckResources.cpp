// check-resources: says whether every language's resource files hold exactly the English
// keys, with texts that are not empty and keep the English texts' layout.
// With --window, the window's Qt Linguist sources as well, against its code's texts.
// Usage: check-resources RESOURCE_DIRECTORY [--window TRANSLATIONS_DIRECTORY TEXTS.ts]
// SPDX-License-Identifier: Apache-2.0
#include <iostream>
#include <string_view>

#include "ResourceCheck.h"
#include "velsim/records/Utf8Paths.h"
#ifdef QUONDIX_WINDOW_TEXT_CHECK
#include "WindowTextCheck.h"
#endif

int main(int argc, char** argv) {
  const bool window = argc == 5 && std::string_view(argv[2]) == "--window";
  if (argc != 2 && !window) {
    std::cerr << "usage: check-resources RESOURCE_DIRECTORY [--window TRANSLATIONS_DIRECTORY TEXTS.ts] (the folder "
                 "that holds en/ and the other languages; the window's Qt Linguist sources, and its texts as lupdate "
                 "reads them from its code)\n";
    return 2;
  }
  try {
    auto findings = quondix::resources::CheckResources(velsim::PathFromUtf8(argv[1]));
    if (window) {
#ifdef QUONDIX_WINDOW_TEXT_CHECK
      for (auto& finding : quondix::resources::CheckWindowTexts(
               velsim::PathFromUtf8(argv[1]), velsim::PathFromUtf8(argv[3]), velsim::PathFromUtf8(argv[4])))
        findings.push_back(std::move(finding));
#else
      std::cerr << "check-resources: this build has no window, so it cannot check the window's texts\n";
      return 2;
#endif
    }
    for (const auto& finding : findings) std::cerr << finding.Describe() << "\n";
    if (!findings.empty()) {
      std::cerr << findings.size() << (findings.size() == 1 ? " fault" : " faults") << " in the resource files of "
                << argv[1] << "\n";
      return 1;
    }
    std::cout << "every language of " << argv[1] << " holds the English keys\n";
    return 0;
  } catch (const std::exception& error) {  // a folder that cannot be listed
    std::cerr << "check-resources: " << error.what() << "\n";
    return 1;
  }
}
