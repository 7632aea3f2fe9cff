// The host's JSON views: the whole state (the dump), one journal entry (a trace line),
// and a job's batch parameters (the parameters file).
#pragma once

#include <nlohmann/json.hpp>

#include "VELBatchParameters.h"
#include "velsim/Observe.h"
#include "velsim/Widgets.h"

namespace velbatch {

// {"panel": widget, "boxes": [...], "messages": [...]}: the widget tree under the
// panel, every selection box made in the session, and every message shown.
nlohmann::ordered_json DumpState(const velsim::WidgetView& panel);

// {"call": ..., "args": [...], "result": ...}.
nlohmann::ordered_json TraceEntry(const velsim::JournalEntry& entry);

// {"format", "version", "input": [...], "output": [...]}: the entries kept in each
// section, in the order of the calls; paths in the system's native separators.
nlohmann::ordered_json ParametersFile(const VELBatchParameters& parameters);

}  // namespace velbatch
