// Idleness as the compositor tells it through ext-idle-notify-v1 (KDE, newer wlroots
// compositors): a notification for the seat, idled after the idle time without input,
// resumed at the next input.
#pragma once

#include <chrono>

#include "platform/idle/wayland_idle_connection.h"

struct ext_idle_notifier_v1;
struct ext_idle_notification_v1;

class ExtIdleSource : public WaylandIdleConnection {
 public:
  // Throws when the compositor does not offer the protocol or a seat.
  explicit ExtIdleSource(std::chrono::milliseconds idle);
  ~ExtIdleSource() override;

 private:
  ext_idle_notifier_v1* notifier_ = nullptr;
  ext_idle_notification_v1* notification_ = nullptr;
};
