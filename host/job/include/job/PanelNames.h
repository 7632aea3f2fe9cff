// The panel's widgets that the host names itself: the combo and list that `format` and
// `select` act on, and the buttons that the window's Delete key and a drop press.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <string_view>

namespace velbatch::panel {

inline constexpr std::string_view kFormatCombo = "ComExtOutput";
inline constexpr std::string_view kFileList = "MtlFicTrans";
inline constexpr std::string_view kAddButton = "_BtnAddFile";
inline constexpr std::string_view kRemoveButton = "_BtnRemoveFile";

}  // namespace velbatch::panel
