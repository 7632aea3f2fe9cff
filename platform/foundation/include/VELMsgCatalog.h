// A message catalog: the texts of one named catalog file, in the session's language.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include <memory>

#include "VELFoundationExport.h"
#include "VELMsg.h"
#include "VELString.h"

namespace velsim::standin {
class CatalogTexts;
}

class VELFOUNDATION_API VELMsgCatalog {
public:
  VELMsgCatalog();
  ~VELMsgCatalog();
  VELMsgCatalog(const VELMsgCatalog&) = delete;
  VELMsgCatalog& operator=(const VELMsgCatalog&) = delete;

  // Loads the catalog of that name; 0 means not loaded. The second argument's meaning is
  // the foundation's; callers pass null.
  int LoadMsgCatalog(const VELString& name, const char* unused);

  // The message of a key (whether the call is const is left open by the contract).
  VELMsg GetCatalogMsg(const VELString& key) const;

  // Unloads the named catalog; the result's meaning is left open by the contract.
  static int UnloadMsgCatalog(const VELString& name);

private:
  std::shared_ptr<const velsim::standin::CatalogTexts> _texts;
};
