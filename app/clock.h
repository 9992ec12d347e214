// The digits of the two plaques: the time of day and the kill counter.
#pragma once

#include <functional>

#include "platform/time_of_day.h"

// The clock reads the local time through this; tests and the renderer set a fixed or
// virtual one. An empty source restores the system's local time.
using TimeOfDaySource = std::function<TimeOfDay()>;
void SetTimeOfDaySource(TimeOfDaySource source);
TimeOfDay CurrentTimeOfDay();

void UpdateClock();
void UpdateKillTable();
