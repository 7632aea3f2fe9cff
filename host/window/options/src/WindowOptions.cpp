// The window's own options, beside the shared ones.
// SPDX-License-Identifier: Apache-2.0
#include "options/WindowOptions.h"

#include "base/Shown.h"

namespace velbatch {

namespace {

// Describes the program to the shared command line reader, adds the screenshot option and its
// check, and passes on what the reader returns. The check holds options by reference, so options
// is moved out only once Read is done.
constexpr Program kWindow = {
    "velbatch-window",
    "velbatch-window: the batch host in a window. Loads a job's plug-in, shows its panel, runs a job script into it "
    "first if one is given, and lets you work the panel and run the batch.",
    "a job script to run into the panel first; - reads it from standard input"};

}  // namespace

Reading<WindowOptions> ReadWindowCommandLine(int argc, char** argv) {
  WindowOptions options;
  CommandLine line(kWindow, options);
  line.AddOutput("--screenshot", options.screenshot, FileKind::kPngPicture,
                 "after the job script, save the window as a PNG picture and quit");
  line.AddCheck([&]() -> Status {
    // Empty means no screenshot and passes. The ending is compared with its case, so "shot.PNG" is
    // refused.
    if (options.screenshot.empty() || options.screenshot.ends_with(".png")) return {};
    return Failure{"--screenshot " + Escaped(WithWordsCut(options.screenshot, {options.screenshot})) +
                       ": the screenshot is a PNG picture; name a file ending in .png",
                   kBadScript};
  });
  VELBATCH_ASSIGN_OR_RETURN(std::optional<Asked> asked, line.Read(argc, argv));
  // A text that was asked for is returned in place of the options.
  if (asked) return Reading<WindowOptions>(std::move(*asked));
  return Reading<WindowOptions>(std::move(options));
}

}  // namespace velbatch
