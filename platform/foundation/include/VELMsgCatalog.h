// A message catalog: the texts of one named catalog file, in the session's language.
#pragma once

#include <memory>

#include "VELFoundationExport.h"
#include "VELMsg.h"
#include "VELString.h"

namespace velsim {
class CatalogTexts;
}

class VELFOUNDATION_API VELMsgCatalog {
public:
  VELMsgCatalog();
  ~VELMsgCatalog();
  VELMsgCatalog(const VELMsgCatalog&) = delete;
  VELMsgCatalog& operator=(const VELMsgCatalog&) = delete;

  // Loads the catalog of that name from the resource directory of the session's
  // language, English as fallback. Returns 1 when loaded, 0 when no readable, well-formed
  // catalog exists (the reason is kept for the host). The second argument is unused.
  // Each load counts once for the name until a matching UnloadMsgCatalog.
  int LoadMsgCatalog(const VELString& name, const char* unused);

  // The message of a key. A key the catalog lacks, or a catalog not loaded, gives a
  // message whose text is the key itself, so a missing text shows what is missing.
  VELMsg GetCatalogMsg(const VELString& key) const;

  // Gives back one load of the named catalog; when none is left, its texts are freed
  // (a catalog object that still holds them keeps them). Returns 1, or 0 when the name
  // has no load to give back.
  static int UnloadMsgCatalog(const VELString& name);

private:
  std::shared_ptr<const velsim::CatalogTexts> _texts;
};
