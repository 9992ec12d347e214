// A monitor of the desk, as the system describes it.
#pragma once

#include <string>

#include "platform/picture.h"

struct Monitor {
  Rect area;  // in desktop coordinates, which may be negative left of or above the primary
  bool primary = false;
  std::string name{};  // as the system names it; stays the same when the monitor moves
  double scale = 1.0;  // the scale the desktop declares for it
};
