// A 1-based list of identifier strings.
#pragma once

#include "VELListVal.h"
#include "VELString.h"

class VELListValVELString : public VELListVal<VELString> {};
