// Notifications carry nothing but their identity.
#include "VELNotification.h"

VELNotification::~VELNotification() = default;
