// A 1-based list of identifier strings.
// SPDX-License-Identifier: Apache-2.0
#pragma once

#include "VELListVal.h"
#include "VELString.h"

class VELListValVELString : public VELListVal<VELString> {};
