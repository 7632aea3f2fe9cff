// What a drop of files and folders on the file list adds, as the file box's dialog would
// show them, and whether a file can be added as itself.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "base/Result.h"
#include "velsim/sim/Observe.h"

namespace velbatch {

struct DroppedFiles {
  std::vector<std::string> files;  // paths as they are on disk (all UTF-8), in the order they are added
  // Each file or folder that adds nothing, and why, naming it (escaped): "DIR cannot be
  // read: Permission denied", in the order met.
  std::vector<QString> leftOut;
  bool folders = false;  // whether any dropped path was a folder
};

// Each dropped file as it is; for each dropped folder the files beneath it whose names the
// box's first filter admits as the dialog admits them (case aside), in the dialog's
// order: in each folder its folders first, each with what it holds, then its files, by
// name as the person's language sorts them, numbers by their value, case aside. Hidden
// files and folders are left out, as the dialog shows none, and links to folders are not
// followed. A box without filters admits every file. What cannot be added (CanAdd), and a
// folder that cannot be read, are left out and listed. Reads each folder's entries once;
// time in proportion to the files, and to n log n for their order.
DroppedFiles FilesOfDrop(const std::vector<std::string>& paths, const std::vector<velsim::BoxFilter>& filters);

// Nothing when the panel can add the file as itself: it exists, and its name is UTF-8 (the
// panel's texts would turn other bytes into another name). Else why not, for the person,
// naming the file.
Status CanAdd(const std::string& path);

}  // namespace velbatch
