// Idleness as the compositor tells it through KDE's idle protocol, org_kde_kwin_idle (sway
// 1.7 and the other wlroots compositors before ext-idle-notify): a timeout for the seat,
// idle after the idle time without input, resumed at the next input.
#pragma once

#include <chrono>

#include "platform/idle/wayland_idle_connection.h"

struct org_kde_kwin_idle;
struct org_kde_kwin_idle_timeout;

class KdeIdleSource : public WaylandIdleConnection {
 public:
  // Throws when the compositor does not offer the protocol or a seat.
  explicit KdeIdleSource(std::chrono::milliseconds idle);
  ~KdeIdleSource() override;

 private:
  org_kde_kwin_idle* manager_ = nullptr;
  org_kde_kwin_idle_timeout* timeout_ = nullptr;
};
