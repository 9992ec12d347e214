// The digits of the two plaques: the time of day and the kill counter.
#pragma once

#include <functional>

#include "platform/system/time_of_day.h"

// The clock reads the local time through this: the form sets its shell's local time,
// tests set a fixed one. Without a source (an empty one) the clock shows midnight.
using TimeOfDaySource = std::function<TimeOfDay()>;
void SetTimeOfDaySource(TimeOfDaySource source);
TimeOfDay CurrentTimeOfDay();

void UpdateClock();
void UpdateKillTable();
