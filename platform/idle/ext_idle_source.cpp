/*
 * Turns the compositor's idled and resumed events into queued news. The base class connects, binds
 * and dispatches, so both listeners run inside its Wait() and Take().
 */
#include "platform/idle/ext_idle_source.h"

#include <ext-idle-notify-v1-client-protocol.h>

#include <stdexcept>

ExtIdleSource::ExtIdleSource(std::chrono::milliseconds idle)
    : notifier_(static_cast<ext_idle_notifier_v1*>(Bind(ext_idle_notifier_v1_interface))) {
  if (notifier_ == nullptr) {
    throw std::runtime_error("the Wayland compositor offers no ext_idle_notifier_v1");
  }
  static const ext_idle_notification_v1_listener kListener{
      .idled =
          [](void* data, ext_idle_notification_v1* /*notification*/) {
            static_cast<ExtIdleSource*>(data)->Tell(IdleNews::Idle);
          },
      .resumed =
          [](void* data, ext_idle_notification_v1* /*notification*/) {
            static_cast<ExtIdleSource*>(data)->Tell(IdleNews::Active);
          },
  };
  try {
    notification_ = ext_idle_notifier_v1_get_idle_notification(
        notifier_, static_cast<uint32_t>(idle.count()), Seat());
  } catch (...) {
    // Seat() throws when no seat is offered, and a constructor that throws skips its own
    // destructor. The notifier is therefore freed here, before the base destructor disconnects the
    // display it belongs to.
    ext_idle_notifier_v1_destroy(notifier_);
    throw;
  }
  ext_idle_notification_v1_add_listener(notification_, &kListener, this);
}

ExtIdleSource::~ExtIdleSource() {
  ext_idle_notification_v1_destroy(notification_);
  ext_idle_notifier_v1_destroy(notifier_);
}
