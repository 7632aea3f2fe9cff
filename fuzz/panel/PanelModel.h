// The reference model of the panel as its user sees it: the rows, the target directory,
// the directory files were last added from, the editor, the format, the Remove button;
// and the few rules of the panel that the model needs to predict them.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quondix::fuzz {

// A root that no machine has: the real-path resolution of the export finds none of the
// paths below it, and the directory test is always answered without the disk.
inline const std::string kNowhere = "/quondix-fuzz-nowhere";

struct Row {
  std::string name, inputDir, outputDir, label;
};

struct PanelModel {
  std::vector<Row> rows;
  std::optional<std::string> target;
  std::optional<std::string> lastInputDir;
  std::string editor;
  int format = 0;  // the combo's first line is selected when the panel starts
  std::vector<int> selected;
  bool removeEnabled = false;
  std::size_t optionsDialogs = 0;
};

// The text a widget or box holds for these bytes: up to the first zero byte, each
// invalid UTF-8 sequence replaced by U+FFFD.
std::string AsUnicode(const std::string& bytes);
// Null for the empty text, as the panel takes an empty directory for none.
std::optional<std::string> TextOrNone(const std::string& text);
// The label of a combo position; empty for no line.
std::string LabelAt(int position);
// The extension the export writes for a row's label.
std::string ExtensionOf(const std::string& label);
// The directory and file name of a selected path, split at its last separator (a file
// at the root lies in the root itself); none when the split gives neither part or a part
// does not fit its buffers, and the path is refused.
std::optional<std::pair<std::string, std::string>> SplitForRow(const std::string& path);
// What the export makes of a row's directory: the fuzzer's directories lie nowhere and
// keep their text, but the root exists, and its real form is "/".
std::string RealFormOf(const std::string& directory);

}  // namespace quondix::fuzz
