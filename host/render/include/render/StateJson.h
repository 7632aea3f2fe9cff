// The host's JSON views of the stand-in's records: the whole state (the dump) and one
// journal entry (as a value, and as a trace line).
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "velsim/sim/Observe.h"
#include "velsim/sim/Widgets.h"

namespace velbatch {

// {"panel": widget, "boxes": [...], "messages": [...]}: the widget tree under the
// panel, every selection box made in the session, and every message shown.
nlohmann::ordered_json DumpState(const velsim::WidgetView& panel);

// {"call": ..., "args": [...], "result": ...}.
nlohmann::ordered_json TraceEntry(const velsim::JournalEntry& entry);

// The entry as one line of the trace, as TraceEntry's compact dump writes it, with its
// line break. Made without a JSON array or object, whose teardown itself needs memory: an
// allocation that fails leaves nothing to free but texts. A text that is not UTF-8 is
// written with U+FFFD in place of its faulty bytes.
std::string TraceLine(const velsim::JournalEntry& entry);

}  // namespace velbatch
