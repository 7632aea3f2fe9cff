// The Options button: the conversion-options dialog for the four exchanges.
// SPDX-License-Identifier: Apache-2.0
#include "VELApplicationFrame.h"
#include "VELDataExchangeBox.h"
#include "VELDataExchangeBoxParts.h"
#include "VELListValVELString.h"
#include "VELMigrOptionsDialog.h"

void VELDataExchangeBox::PushOptions(VELCommand*, VELNotification*, void*) {
  VELApplicationFrame::SetBusyCursor();
  VELListValVELString names;
  // The STEP settings are named without the final "s" that the others carry.
  for (const char* name : {"VELIgesSettings", "VELStepSetting", "VELDxfSettings", "VELIg2Settings"})
    names.Append(VELString(name));
  // Each press makes a new dialog; an earlier one is left as it is, a child of the panel.
  _OptionsDialog = new VELMigrOptionsDialog(this, VELString("PanelOptions"), 0, names);
  if (_OptionsDialog) _OptionsDialog->SetVisibility(kShown);
}
