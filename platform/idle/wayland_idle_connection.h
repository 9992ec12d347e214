// What the compositor's idle sources share: the connection to the compositor WAYLAND_DISPLAY
// names, the globals it offers, and the news their listeners tell, read as they come.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/idle/idle_source.h"

struct wl_display;
struct wl_interface;
struct wl_registry;
struct wl_seat;

class WaylandIdleConnection : public IdleSource {
 public:
  ~WaylandIdleConnection() override;
  WaylandIdleConnection(const WaylandIdleConnection&) = delete;
  WaylandIdleConnection& operator=(const WaylandIdleConnection&) = delete;

  IdleWait Wait() override;
  std::vector<IdleNews> Take(short revents) override;

 protected:
  // Connects and reads the globals; throws when no compositor answers.
  WaylandIdleConnection();

  // The global of this interface at version 1, or null when the compositor offers none.
  void* Bind(const wl_interface& interface) const;
  // The first seat, bound at version 1 (its release request came later); throws without.
  wl_seat* Seat();
  void Tell(IdleNews news) { news_.push_back(news); }

 private:
  struct Global {
    uint32_t name;
    std::string interface;
  };
  static void Announce(void* data, wl_registry* registry, uint32_t name, const char* interface,
                       uint32_t version);
  static void Withdraw(void* data, wl_registry* registry, uint32_t name);

  wl_display* display_ = nullptr;
  wl_registry* registry_ = nullptr;
  wl_seat* seat_ = nullptr;
  std::vector<Global> globals_;
  std::vector<IdleNews> news_;
};
