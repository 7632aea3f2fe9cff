// The panel as an SVG picture, drawn from the same layout as the text.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string>

#include "velsim/sim/Widgets.h"

namespace velbatch {

// A standalone SVG document of the widget tree.
std::string PanelPicture(const velsim::WidgetView& panel);

}  // namespace velbatch
