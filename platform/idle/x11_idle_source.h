// Idleness as the X server counts it (the MIT-SCREEN-SAVER extension's time since the
// last input), for X sessions without xscreensaver, whose daemon starts savers itself.
// The server sends no news of its own count, so it is looked at: when the idle time would
// be reached, and while idle often enough to see any input before the next spell.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

#include <chrono>
#include <vector>

#include "platform/idle/idle_source.h"

class X11IdleSource : public IdleSource {
 public:
  // Throws when the display cannot be opened, lacks the extension, or xscreensaver's
  // daemon runs there.
  explicit X11IdleSource(std::chrono::milliseconds idle);
  ~X11IdleSource() override;
  X11IdleSource(const X11IdleSource&) = delete;
  X11IdleSource& operator=(const X11IdleSource&) = delete;

  IdleWait Wait() override;
  std::vector<IdleNews> Take(short revents) override;

 private:
  using Clock = std::chrono::steady_clock;
  void Look(std::vector<IdleNews>& news);

  Display* display_ = nullptr;
  XScreenSaverInfo* info_ = nullptr;
  std::chrono::milliseconds idle_;
  bool lost_ = false;  // the connection to the server is gone
  bool userIdle_ = false;
  std::chrono::milliseconds lastIdle_{0};
  Clock::time_point nextLook_;
};
