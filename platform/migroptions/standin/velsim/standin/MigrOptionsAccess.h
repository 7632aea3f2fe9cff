// What the stand-in's control surface may read of a conversion-options dialog: the
// settings names it was given.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "VELMigrOptionsDialog.h"

namespace velsim::standin {

class MigrOptionsAccess {
public:
  // The names, in the order given.
  static const VELListValVELString& SettingsNames(const VELMigrOptionsDialog& dialog) { return dialog._settingsNames; }
};

}  // namespace velsim::standin
