// The desk as the X server describes it: its monitors (RandR), their changes, and whether
// the display has been put to sleep (DPMS).
#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <vector>

#include "platform/desk/monitor.h"

// The monitors of the display's screen, each with the given scale, named as RandR names
// them; the whole screen as one monitor where the server lists none.
std::vector<Monitor> DeskMonitors(Display* display, double scale);

// Monitors added, removed, moved or resized on the display's screen.
class DeskChanges {
 public:
  // Asks the server to report them to `window`, one of this connection's own; nothing is
  // reported where it has no RandR.
  DeskChanges(Display* display, Window window);
  // Whether the event reports one; the display's idea of the screen's size is brought up to
  // date by it.
  bool Reported(XEvent& event) const;

 private:
  std::optional<int> eventBase_;
};

// Whether the display reports its monitors powered down (standby, suspend or off).
bool DisplayAsleep(Display* display);
