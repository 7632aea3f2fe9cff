// The names of this panel's widgets and of the windows it makes, as the toolkit knows
// them: the one list of them, which the host, the tests, the fuzzers and the benchmarks
// all name the panel's parts by (the control surface knows none of them).
// SPDX-License-Identifier: Apache-2.0
#pragma once

namespace quondix::panel {

// The name the host gives the panel.
inline constexpr const char* kPanelName = "DataExchange";
// Its widgets, in the order it makes them: the tools-options frame and the inner frame
// it holds (the parent of every other widget, of the boxes and of the message windows),
// then the target row, the Options button, the format and the file list, each captioned
// by a label, and the list's two buttons.
inline constexpr const char* kToolsFrame = "_GlobalToolsFrame";
inline constexpr const char* kInnerFrame = "OptionsFrame";
inline constexpr const char* kTargetCaption = "_LblTargetDir";
inline constexpr const char* kTargetEditor = "EdtTargetDir";
inline constexpr const char* kBrowseButton = "_BtnBrowseTargetDir";
inline constexpr const char* kOptionsButton = "Options";
inline constexpr const char* kFormatCaption = "_LblExtOutput";
inline constexpr const char* kFormatCombo = "ComExtOutput";
inline constexpr const char* kFileListCaption = "_LblMultiList";
inline constexpr const char* kFileList = "MtlFicTrans";
inline constexpr const char* kAddButton = "_BtnAddFile";
inline constexpr const char* kRemoveButton = "_BtnRemoveFile";

// What the panel makes as it is used: the two selection boxes, a message window for each
// fault it reports (the target refused, no target set, paths too long), and a
// conversion-options dialog for each press of Options.
inline constexpr const char* kDirectoryBox = "_BrowseDir";
inline constexpr const char* kFileBox = "_BrowseFile";
inline constexpr const char* kTargetRefusedMessage = "notif1";
inline constexpr const char* kNoTargetMessage = "notif2";
inline constexpr const char* kPathsRefusedMessage = "notif3";
inline constexpr const char* kOptionsDialog = "PanelOptions";

}  // namespace quondix::panel
