// The time of day where the user is, as the system's time zone gives it.
#pragma once

#include "platform/system/time_of_day.h"

TimeOfDay SystemLocalTime();
