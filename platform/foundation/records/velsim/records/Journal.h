// The journal: the ordered list of host-visible calls that the stand-in records, each
// with its arguments and result, as a spy sees them.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "VELFoundationExport.h"

namespace velsim {

// A recorded value: nothing (null), an integer, or a text (UTF-8).
using JournalValue = std::variant<std::nullptr_t, std::int64_t, std::string>;

struct JournalEntry {
  std::string call;  // "Class::Operation"
  std::vector<JournalValue> args;
  JournalValue result;
};

class VELFOUNDATION_API Journal {
public:
  using Sink = std::function<void(const JournalEntry&)>;

  void Record(JournalEntry entry);
  const std::vector<JournalEntry>& Entries() const noexcept { return _entries; }
  // The entries whose call is the given one, in order.
  std::vector<JournalEntry> Calls(const std::string& call) const;
  void Clear() noexcept { _entries.clear(); }

  // Recording costs nothing while disabled (benchmarks turn it off).
  void SetEnabled(bool enabled) noexcept { _enabled = enabled; }
  bool Enabled() const noexcept { return _enabled; }
  // A sink sees every entry as it is recorded (velbatch streams its trace through it).
  void SetSink(Sink sink) { _sink = std::move(sink); }

private:
  std::vector<JournalEntry> _entries;
  Sink _sink;
  bool _enabled = true;
};

}  // namespace velsim
