// A combo box named for a screen reader by its label, as every other widget is.
// SPDX-License-Identifier: Apache-2.0
#pragma once

namespace velbatch {

// From now on, a combo box given an accessible name is named by it for a screen reader,
// its selected line its value. Qt names a combo box by its selected line on Linux, where
// a label reaches a screen reader only as a relation, which not every reader follows.
// Other combo boxes (those of Qt's dialogs) keep Qt's own. Once per program; a repeated
// call changes nothing.
void NameCombosByTheirLabels();

}  // namespace velbatch
