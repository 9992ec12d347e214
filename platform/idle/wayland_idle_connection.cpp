/*
 * Keeps one compositor connection and a queue of news for the sources derived from it. The
 * constructor collects the globals, from which derived constructors bind what they need. After
 * that, Wait() and Take() dispatch events, the listeners call Tell(), and Take() empties the
 * queue.
 */
#include "platform/idle/wayland_idle_connection.h"

#include <poll.h>
#include <wayland-client.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <utility>

WaylandIdleConnection::WaylandIdleConnection() : display_(wl_display_connect(nullptr)) {
  if (display_ == nullptr) {
    const char* name = std::getenv("WAYLAND_DISPLAY");
    throw std::runtime_error(std::string("cannot reach the Wayland compositor ") +
                             (name != nullptr ? name : "wayland-0"));
  }
  static const wl_registry_listener kListener{.global = &WaylandIdleConnection::Announce,
                                              .global_remove = &WaylandIdleConnection::Withdraw};
  registry_ = wl_display_get_registry(display_);
  wl_registry_add_listener(registry_, &kListener, this);
  // The round trip returns once the server has answered everything sent before it, so globals_ is
  // filled by the time a derived constructor calls Bind().
  if (wl_display_roundtrip(display_) < 0) {
    wl_registry_destroy(registry_);
    wl_display_disconnect(display_);
    throw std::runtime_error("lost the Wayland compositor while reading its globals");
  }
}

WaylandIdleConnection::~WaylandIdleConnection() {
  // Still null when the derived constructor failed before or in Seat().
  if (seat_ != nullptr) wl_seat_destroy(seat_);
  wl_registry_destroy(registry_);
  wl_display_disconnect(display_);
}

void WaylandIdleConnection::Announce(void* data, wl_registry* /*registry*/, uint32_t name,
                                     const char* interface, uint32_t /*version*/) {
  static_cast<WaylandIdleConnection*>(data)->globals_.push_back({name, interface});
}

void WaylandIdleConnection::Withdraw(void* data, wl_registry* /*registry*/, uint32_t name) {
  auto& globals = static_cast<WaylandIdleConnection*>(data)->globals_;
  // Matched by the numeric name, the only thing a removal carries; a later Bind() then cannot pick
  // a global that has gone.
  std::erase_if(globals, [&](const Global& global) { return global.name == name; });
}

void* WaylandIdleConnection::Bind(const wl_interface& interface) const {
  const auto global = std::find_if(globals_.begin(), globals_.end(),
                                   [&](const Global& g) { return g.interface == interface.name; });
  if (global == globals_.end()) return nullptr;
  return wl_registry_bind(registry_, global->name, &interface, 1);
}

wl_seat* WaylandIdleConnection::Seat() {
  seat_ = static_cast<wl_seat*>(Bind(wl_seat_interface));
  if (seat_ == nullptr) throw std::runtime_error("the Wayland compositor offers no wl_seat");
  return seat_;
}

IdleWait WaylandIdleConnection::Wait() {
  // Events already read (with the globals, or beside others) are handled before waiting.
  wl_display_dispatch_pending(display_);
  // Sends buffered requests, such as the one for the idle notification; left unsent, they would
  // bring no event to wake the poll.
  wl_display_flush(display_);
  // Dispatching above may already have queued news, and the descriptor need not become readable
  // again for it, so the wait is then 0.
  return {wl_display_get_fd(display_), POLLIN, news_.empty() ? -1 : 0};
}

std::vector<IdleNews> WaylandIdleConnection::Take(short revents) {
  // wl_display_dispatch blocks when nothing is there to read, so it is called only after poll
  // reported something. A hangup goes the same way, and the failed read becomes SessionEnded.
  if ((revents & (POLLIN | POLLHUP | POLLERR)) != 0 && wl_display_dispatch(display_) < 0) {
    Tell(IdleNews::SessionEnded);
  }
  return std::exchange(news_, {});
}
