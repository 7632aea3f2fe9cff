// One message of a catalog: the text behind a key, built on demand.
#pragma once

#include "VELFoundationExport.h"
#include "VELUnicodeString.h"

class VELFOUNDATION_API VELMsg {
public:
  explicit VELMsg(const VELUnicodeString& text) : _text(text) {}

  // The message's text. Parameter values are not substituted by this catalog format;
  // the argument may be null.
  VELUnicodeString BuildMessage(VELUnicodeString* parameters) const;

private:
  VELUnicodeString _text;
};
