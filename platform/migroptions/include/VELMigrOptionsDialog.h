// The conversion-options dialog: the settings of the named exchanges, kept by the dialog.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <cstdint>

#include "VELDlgDialog.h"
#include "VELListValVELString.h"
#include "VELMigrOptionsExport.h"

namespace velsim::standin {
class MigrOptionsAccess;
}

class VELMIGROPTIONS_API VELMigrOptionsDialog : public VELDlgDialog {
public:
  // Offers the settings of each named exchange; the list is the dialog's own.
  VELMigrOptionsDialog(VELDialog* parent, const VELString& name, std::uint64_t style,
                       VELListValVELString settingsNames);
  ~VELMigrOptionsDialog() override;

  const VELMetaObject* GetMetaObject() const override;
  static const VELMetaObject& ClassMetaObject() noexcept;

private:
  friend class velsim::standin::MigrOptionsAccess;
  VELListValVELString _settingsNames;
};
