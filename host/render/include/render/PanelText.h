// The panel as text: each widget drawn in its grid cell, for a terminal.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

#include "velsim/sim/Widgets.h"

namespace velbatch {

// The widget tree drawn as lines of text, disabled widgets marked.
std::string PanelText(const velsim::WidgetView& panel);

}  // namespace velbatch
