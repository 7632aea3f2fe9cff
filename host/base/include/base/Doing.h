// What the host is doing, for the one failure that no step can report for itself: the
// memory running out, which unwinds the whole run.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string_view>

namespace velbatch {

// A step of the run says what it does for as long as it runs: "reading the job script"
// and the script's name, "running line" and its number of the script's name. When an
// exception leaves the step, the innermost step it leaves is kept for the message, with
// no allocation (a fixed buffer, cut at its size). The texts must outlive the step.
class Doing {
public:
  explicit Doing(std::string_view what, std::string_view name = {}, int line = 0) noexcept;
  ~Doing();
  Doing(const Doing&) = delete;
  Doing& operator=(const Doing&) = delete;

  // What the innermost step was doing when an exception first left one ("running line 5
  // of job.txt"); empty when none has.
  static std::string_view Failed() noexcept;

private:
  std::string_view _what, _name;
  int _line;
  int _exceptions;  // in flight when the step began
};

}  // namespace velbatch
