// A local time of day, as the shells read it and the clock shows it.
#pragma once

struct TimeOfDay {
  int hour = 0;
  int minute = 0;
  int second = 0;
};
