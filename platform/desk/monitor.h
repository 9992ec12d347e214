// A monitor of the desk, as the system describes it.
#pragma once

#include <string>

#include "platform/geometry/rect.h"

// The dots per inch of a scale of 1, on every system.
inline constexpr double kBaseDpi = 96.0;

struct Monitor {
  Rect area;  // in desktop coordinates, which may be negative left of or above the primary
  bool primary = false;
  std::string name{};  // as the system names it; stays the same when the monitor moves
  double scale = 1.0;  // the scale the desktop declares for it
};
