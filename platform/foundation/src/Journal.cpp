// The journal of host-visible calls.
// SPDX-License-Identifier: Apache-2.0
#include "velsim/records/Journal.h"

namespace velsim {

void Journal::Record(JournalEntry entry) {
  if (!_enabled) return;
  // The sink must run first, since push_back then moves the entry away; a disabled journal feeds
  // neither.
  if (_sink) _sink(entry);
  _entries.push_back(std::move(entry));
}

// Returns copies in recorded order, which outlast a later Clear.
std::vector<JournalEntry> Journal::Calls(const std::string& call) const {
  std::vector<JournalEntry> matching;
  for (const JournalEntry& entry : _entries)
    if (entry.call == call) matching.push_back(entry);
  return matching;
}

}  // namespace velsim
