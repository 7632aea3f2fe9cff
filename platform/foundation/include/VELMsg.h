// One message of a catalog: the text behind a key, built on demand.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "VELFoundationExport.h"
#include "VELUnicodeString.h"

class VELFOUNDATION_API VELMsg {
public:
  // The message's text, the parameter values (null: none) put in.
  VELUnicodeString BuildMessage(VELUnicodeString* parameters) const;

private:
  friend class VELMsgCatalog;
  explicit VELMsg(const VELUnicodeString& text) : _text(text) {}

  VELUnicodeString _text;
};
