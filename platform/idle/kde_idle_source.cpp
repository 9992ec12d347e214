/*
 * Feeds the idle and resumed events of a KDE timeout object into the base class's news queue,
 * which Take() hands out.
 */
#include "platform/idle/kde_idle_source.h"

#include <kde-idle-client-protocol.h>

#include <stdexcept>

KdeIdleSource::KdeIdleSource(std::chrono::milliseconds idle)
    : manager_(static_cast<org_kde_kwin_idle*>(Bind(org_kde_kwin_idle_interface))) {
  if (manager_ == nullptr)
    throw std::runtime_error("the Wayland compositor offers no org_kde_kwin_idle");
  static const org_kde_kwin_idle_timeout_listener kListener{
      .idle =
          [](void* data, org_kde_kwin_idle_timeout* /*timeout*/) {
            static_cast<KdeIdleSource*>(data)->Tell(IdleNews::Idle);
          },
      .resumed =
          [](void* data, org_kde_kwin_idle_timeout* /*timeout*/) {
            static_cast<KdeIdleSource*>(data)->Tell(IdleNews::Active);
          },
  };
  try {
    timeout_ =
        org_kde_kwin_idle_get_idle_timeout(manager_, Seat(), static_cast<uint32_t>(idle.count()));
  } catch (...) {
    // The destructor does not run for a constructor that throws, so the manager is released here
    // if Seat() finds none.
    org_kde_kwin_idle_destroy(manager_);
    throw;
  }
  // Attaching the listener after the request loses no event, since nothing is dispatched before
  // the first Wait() or Take().
  org_kde_kwin_idle_timeout_add_listener(timeout_, &kListener, this);
}

KdeIdleSource::~KdeIdleSource() {
  // Both objects go before the base destructor closes their connection.
  org_kde_kwin_idle_timeout_release(timeout_);
  org_kde_kwin_idle_destroy(manager_);
}
