// A 1-based list of Unicode strings.
#pragma once

#include "VELListVal.h"
#include "VELUnicodeString.h"

class VELListValVELUnicodeString : public VELListVal<VELUnicodeString> {};
