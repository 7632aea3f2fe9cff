// The conversion-options dialog: the settings of the named exchanges, kept by the dialog.
#pragma once

#include <cstdint>

#include "VELDlgDialog.h"
#include "VELListValVELString.h"
#include "VELMigrOptionsExport.h"

class VELMIGROPTIONS_API VELMigrOptionsDialog : public VELDlgDialog {
public:
  // Offers the settings of each named exchange; hidden until shown.
  VELMigrOptionsDialog(VELDialog* parent, const VELString& name, std::uint64_t style,
                       VELListValVELString settingsNames);
  ~VELMigrOptionsDialog() override;

  // The names the dialog was given, in order.
  const VELListValVELString& GetSettingsNames() const { return _settingsNames; }

  const VELMetaObject* GetMetaObject() const override;
  static const VELMetaObject& ClassMetaObject() noexcept;

private:
  VELListValVELString _settingsNames;
};
