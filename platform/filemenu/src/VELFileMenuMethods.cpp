// The file-menu service: makes selection boxes.
// SPDX-License-Identifier: Apache-2.0
#include "VELFileMenuMethods.h"

#include "velsim/records/ResultCodes.h"
#include "velsim/records/StringAccess.h"
#include "velsim/standin/Runtime.h"
#include "velsim/standin/SelectionBox.h"

namespace {

// Nulls box first, so every early return leaves it null; a refusal of 0 therefore reports success
// with no box, and callers must test both.
HRESULT Create(VELDialog* parent, const VELString& name, std::uint32_t style, VELIFmuDialogBox*& box) {
  box = nullptr;
  velsim::standin::BoxRegistry& registry = velsim::standin::BoxRegistry::Get();
  if (registry.refusal) return *registry.refusal;
  velsim::BoxRecord record;
  record.name = velsim::TextOf(name);
  record.style = style;
  record.parent = parent ? velsim::TextOf(parent->GetName()) : "";
  // Added before the allocation, so a failed attempt leaves a record too.
  velsim::BoxRecord& kept = registry.Add(std::move(record));
  auto* made = new velsim::standin::SelectionBox(parent, kept);
  // The class-wide operator new gives null instead of throwing, and no constructor runs, so the
  // record is marked destroyed here.
  if (!made) {
    kept.destroyed = true;
    return E_OUTOFMEMORY;
  }
  if (!made->Usable()) {
    // The qualified call bypasses SelectionBox's own Release override.
    made->VELBaseUnknown::Release();
    return E_OUTOFMEMORY;
  }
  box = made;
  return S_OK;
}

}  // namespace

HRESULT VELFileMenuMethods::CreateCurrentDocEnvDialogBox(VELDialog* parent, const VELString& name, std::uint32_t style,
                                                         VELIFmuDialogBox*& box, VELDocument* document) {
  const HRESULT result = Create(parent, name, style, box);
  // Journaled after Create, so refusals and failures appear with their result; document is noted
  // only as present or null.
  velsim::standin::Runtime::Get().journal.Record(
      {"VELFileMenuMethods::CreateCurrentDocEnvDialogBox",
       {parent ? std::string(velsim::TextOf(parent->GetName())) : velsim::JournalValue(nullptr),
        std::string(velsim::TextOf(name)), std::int64_t{style},
        document ? velsim::JournalValue(std::string("document")) : velsim::JournalValue(nullptr)},
       std::int64_t{result}});
  return result;
}
