// The conversion-options dialog: its construction and visibility are in the journal.
// SPDX-License-Identifier: Apache-2.0
#include "VELMigrOptionsDialog.h"

#include "velsim/records/StringAccess.h"
#include "velsim/standin/DialogAccess.h"
#include "velsim/standin/MetaObjectDefinition.h"
#include "velsim/standin/Runtime.h"

// Builds a dialog that owns its list of settings names and leaves one entry in the journal for
// each construction.
VEL_DEFINE_META_OBJECT(VELMigrOptionsDialog, VELDlgDialog)

VELMigrOptionsDialog::VELMigrOptionsDialog(VELDialog* parent, const VELString& name, std::uint64_t style,
                                           VELListValVELString settingsNames)
    : VELDlgDialog(parent, name, style), _settingsNames(std::move(settingsNames)) {
  velsim::standin::DialogAccess::TraceVisibility(*this);
  // Argument order in the entry: parent name, own name, style, then the settings names, so two
  // names make five arguments. A null parent is recorded as a null value.
  std::vector<velsim::JournalValue> args{
      parent ? velsim::JournalValue(std::string(velsim::TextOf(parent->GetName()))) : velsim::JournalValue(nullptr),
      std::string(velsim::TextOf(name)), static_cast<std::int64_t>(style)};
  // Reads the member because the parameter was moved from. The list counts from 1 to Size()
  // inclusive.
  for (int i = 1; i <= _settingsNames.Size(); ++i) args.emplace_back(std::string(velsim::TextOf(_settingsNames[i])));
  velsim::standin::Runtime::Get().journal.Record(
      {"VELMigrOptionsDialog::VELMigrOptionsDialog", std::move(args), nullptr});
}

VELMigrOptionsDialog::~VELMigrOptionsDialog() = default;
