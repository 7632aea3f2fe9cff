// What a drop of files and folders on the file list adds, as the file box would take it.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QStringList>
#include <string>
#include <vector>

#include "velsim/sim/Observe.h"

namespace velbatch {

struct DroppedFiles {
  std::vector<std::string> files;  // UTF-8 paths, in the order they are added
  bool folders = false;            // whether any dropped path was a folder
};

// Each dropped file as it is; for each dropped folder the files beneath it (not hidden
// ones, links to folders not followed) whose names the box's first filter admits, in name
// order. A box without filters admits every file.
DroppedFiles FilesOfDrop(const QStringList& paths, const std::vector<velsim::BoxFilter>& filters);

}  // namespace velbatch
