#include "PanelPicture.h"
namespace velbatch { std::string PanelPicture(const velsim::WidgetView&) { return {}; } }
