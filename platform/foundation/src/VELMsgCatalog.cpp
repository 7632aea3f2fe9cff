// Message catalogs and their messages.
#include "VELMsgCatalog.h"

#include "Runtime.h"

VELUnicodeString VELMsg::BuildMessage(VELUnicodeString*) const { return _text; }

VELMsgCatalog::VELMsgCatalog() = default;
VELMsgCatalog::~VELMsgCatalog() = default;

int VELMsgCatalog::LoadMsgCatalog(const VELString& name, const char*) {
  _texts = velsim::Runtime::Get().LoadCatalog(name.CastToCharPtr());
  return _texts ? 1 : 0;
}

VELMsg VELMsgCatalog::GetCatalogMsg(const VELString& key) const {
  const std::string* text = _texts ? _texts->Find(key.CastToCharPtr()) : nullptr;
  return VELMsg(VELUnicodeString(text ? text->c_str() : key.CastToCharPtr()));
}

int VELMsgCatalog::UnloadMsgCatalog(const VELString& name) {
  return velsim::Runtime::Get().UnloadCatalog(name.CastToCharPtr()) ? 1 : 0;
}
