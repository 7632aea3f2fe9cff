// The host's JSON views: the whole state (the dump), one journal entry (a trace line),
// and a job's batch parameters (the parameters file).
#pragma once

#include <functional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "VELBatchParameters.h"
#include "velsim/sim/Observe.h"
#include "velsim/sim/Widgets.h"

namespace velbatch {

// {"panel": widget, "boxes": [...], "messages": [...]}: the widget tree under the
// panel, every selection box made in the session, and every message shown.
nlohmann::ordered_json DumpState(const velsim::WidgetView& panel);

// {"call": ..., "args": [...], "result": ...}.
nlohmann::ordered_json TraceEntry(const velsim::JournalEntry& entry);

// Writes {"format", "version", "input": [...], "output": [...]} piece by piece, as the
// document's dump(2) would write it whole: the entries kept in each section, in the order
// of the calls, paths in the system's native separators. A large job's file is never
// held in memory as one document.
void WriteParametersFile(const VELBatchParameters& parameters, const std::function<void(std::string_view)>& write);

}  // namespace velbatch
