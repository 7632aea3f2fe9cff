// The file-menu service: makes selection boxes.
#include "VELFileMenuMethods.h"

#include "Runtime.h"
#include "SelectionBox.h"

namespace {

HRESULT Create(VELDialog* parent, const VELString& name, std::uint32_t style, VELIFmuDialogBox*& box) {
  box = nullptr;
  velsim::BoxRegistry& registry = velsim::BoxRegistry::Get();
  if (registry.refusal) return *registry.refusal;
  velsim::BoxRecord record;
  record.name = name.CastToCharPtr();
  record.style = style;
  record.parent = parent ? parent->GetName().CastToCharPtr() : "";
  velsim::BoxRecord& kept = registry.Add(std::move(record));
  auto* made = new velsim::SelectionBox(parent, kept);
  if (!made) {
    kept.destroyed = true;
    return E_OUTOFMEMORY;
  }
  if (!made->Usable()) {
    made->VELBaseUnknown::Release();
    return E_OUTOFMEMORY;
  }
  box = made;
  return S_OK;
}

}  // namespace

HRESULT VELFileMenuMethods::CreateCurrentDocEnvDialogBox(VELDialog* parent, const VELString& name,
                                                         std::uint32_t style, VELIFmuDialogBox*& box,
                                                         VELDocument* document) {
  const HRESULT result = Create(parent, name, style, box);
  velsim::Runtime::Get().journal.Record(
      {"VELFileMenuMethods::CreateCurrentDocEnvDialogBox",
       {parent ? std::string(parent->GetName().CastToCharPtr()) : velsim::JournalValue(nullptr),
        std::string(name.CastToCharPtr()), std::int64_t{style},
        document ? velsim::JournalValue(std::string("document")) : velsim::JournalValue(nullptr)},
       std::int64_t{result}});
  return result;
}
