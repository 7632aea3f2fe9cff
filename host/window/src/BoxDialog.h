// The selection box the panel opened, shown as Qt's own file dialog.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <QFileDialog>

#include "velsim/sim/Observe.h"

namespace velbatch {

// A file dialog for the open box: its title, filters and starting directory; a directory
// dialog for a directory box, several files for a file box. Qt's own dialog, not the
// desktop's, so that it behaves the same everywhere.
QFileDialog* MakeBoxDialog(const velsim::BoxRecord& box, QWidget* parent);

}  // namespace velbatch
