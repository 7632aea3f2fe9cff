// The host's JSON views of the stand-in's records: the whole state (the dump) and one
// journal entry (a trace line).
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <nlohmann/json.hpp>

#include "velsim/sim/Observe.h"
#include "velsim/sim/Widgets.h"

namespace velbatch {

// {"panel": widget, "boxes": [...], "messages": [...]}: the widget tree under the
// panel, every selection box made in the session, and every message shown.
nlohmann::ordered_json DumpState(const velsim::WidgetView& panel);

// {"call": ..., "args": [...], "result": ...}.
nlohmann::ordered_json TraceEntry(const velsim::JournalEntry& entry);

}  // namespace velbatch
