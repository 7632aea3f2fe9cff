// The conversion-options dialog: its construction and visibility are in the journal.
#include "VELMigrOptionsDialog.h"

#include "MetaObjectDefinition.h"
#include "Runtime.h"

VEL_DEFINE_META_OBJECT(VELMigrOptionsDialog, VELDlgDialog)

VELMigrOptionsDialog::VELMigrOptionsDialog(VELDialog* parent, const VELString& name, std::uint64_t style,
                                           VELListValVELString settingsNames)
    : VELDlgDialog(parent, name, style), _settingsNames(std::move(settingsNames)) {
  TraceVisibility();
  std::vector<velsim::JournalValue> args{
      parent ? velsim::JournalValue(std::string(parent->GetName().CastToCharPtr())) : velsim::JournalValue(nullptr),
      std::string(name.CastToCharPtr()), static_cast<std::int64_t>(style)};
  for (int i = 1; i <= _settingsNames.Size(); ++i) args.emplace_back(std::string(_settingsNames[i].CastToCharPtr()));
  velsim::Runtime::Get().journal.Record({"VELMigrOptionsDialog::VELMigrOptionsDialog", std::move(args), nullptr});
}

VELMigrOptionsDialog::~VELMigrOptionsDialog() = default;
