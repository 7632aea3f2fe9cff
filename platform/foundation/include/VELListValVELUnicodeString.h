// A 1-based list of Unicode strings.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "VELListVal.h"
#include "VELUnicodeString.h"

class VELListValVELUnicodeString : public VELListVal<VELUnicodeString> {};
