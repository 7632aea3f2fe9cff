// Recorded calls as one line of text each, "Operation(arg, arg)", so that a test can
// compare a whole sequence of calls with the sequence it expects.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "VELBatchParameters.h"
#include "velsim/sim/Observe.h"

namespace quondix::test {

// A recorded value as written in a call: "null", the number, or the text itself.
inline std::string ValueText(const velsim::JournalValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<std::int64_t>(&value)) return std::to_string(*number);
  return "null";
}

// "Operation(arg, arg)".
inline std::string CallText(const std::string& operation, const std::vector<velsim::JournalValue>& args) {
  std::string text = operation + "(";
  for (std::size_t i = 0; i < args.size(); ++i) text += (i ? ", " : "") + ValueText(args[i]);
  return text + ")";
}

// Every call the batch parameters received, in order.
inline std::vector<std::string> BatchCallTexts(const VELBatchParameters& parameters) {
  std::vector<std::string> texts;
  for (const velsim::BatchCall& call : velsim::BatchCallsOf(parameters))
    texts.push_back(CallText(call.operation, call.args));
  return texts;
}

// The journal's entries whose call starts with the prefix ("VELIFmuDialogBox::"), in order.
inline std::vector<std::string> JournalTexts(const velsim::Journal& journal, const std::string& prefix) {
  std::vector<std::string> texts;
  for (const velsim::JournalEntry& entry : journal.Entries())
    if (entry.call.starts_with(prefix)) texts.push_back(CallText(entry.call.substr(prefix.size()), entry.args));
  return texts;
}

}  // namespace quondix::test
