// Where the saver's windows go when the desktop spans several monitors: one window over
// each monitor, the scene in the primary's, black in the others.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/picture.h"

struct Monitor {
  Rect area;  // in desktop coordinates, which may be negative left of or above the primary
  bool primary = false;
  std::string name{};  // as the system names it; stays the same when the monitor moves
  double scale = 1.0;  // the scale the desktop declares for it
};

struct MonitorWindow {
  Rect area;
  bool showsScene = false;
};

// One window per distinct monitor area (mirrored monitors share one), in the order they
// are to be opened: the black ones first, the scene's last, so that it lies on top where
// monitors overlap and has the focus. Without a monitor marked primary, the first listed
// shows the scene; empty areas are left out.
std::vector<MonitorWindow> PlaceMonitorWindows(std::span<const Monitor> monitors);
