// Message catalogs and their messages.
// SPDX-License-Identifier: Apache-2.0
#include "VELMsgCatalog.h"

#include "velsim/records/StringAccess.h"
#include "velsim/standin/Runtime.h"

// Looks up messages by key in texts that the runtime loads and counts by catalog name. Unloading
// lowers the runtime's count but leaves _texts held here, so look-ups still answer.
VELUnicodeString VELMsg::BuildMessage(VELUnicodeString*) const { return _text; }

VELMsgCatalog::VELMsgCatalog() = default;
VELMsgCatalog::~VELMsgCatalog() = default;

int VELMsgCatalog::LoadMsgCatalog(const VELString& name, const char*) {
  _texts = velsim::standin::Runtime::Get().LoadCatalog(velsim::TextOf(name));
  return _texts ? 1 : 0;
}

VELMsg VELMsgCatalog::GetCatalogMsg(const VELString& key) const {
  // Without a loaded catalog or a matching entry, the key itself becomes the message.
  const std::string* text = _texts ? _texts->Find(velsim::TextOf(key)) : nullptr;
  return VELMsg(VELUnicodeString(text ? text->c_str() : velsim::TextOf(key)));
}

int VELMsgCatalog::UnloadMsgCatalog(const VELString& name) {
  return velsim::standin::Runtime::Get().UnloadCatalog(velsim::TextOf(name)) ? 1 : 0;
}
