// Notifications carry nothing but their identity.
// SPDX-License-Identifier: Apache-2.0
#include "VELNotification.h"

VELNotification::~VELNotification() = default;
