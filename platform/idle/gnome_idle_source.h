// Idleness as GNOME's idle monitor tells it over the session bus (org.gnome.Mutter.IdleMonitor,
// on X11 and Wayland alike): an idle watch that fires after the idle time without input,
// and a user-active watch, set at each idle spell, that fires once at the next input.
// Through sd-bus: a small, well-kept library that Debian installs everywhere with systemd,
// whose connection is one descriptor and a time limit, waited on as any other source.
#pragma once

#include <systemd/sd-bus.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/idle/idle_source.h"

class GnomeIdleSource : public IdleSource {
 public:
  // Throws when there is no session bus or no idle monitor on it.
  explicit GnomeIdleSource(std::chrono::milliseconds idle);
  ~GnomeIdleSource() override;
  GnomeIdleSource(const GnomeIdleSource&) = delete;
  GnomeIdleSource& operator=(const GnomeIdleSource&) = delete;

  IdleWait Wait() override;
  std::vector<IdleNews> Take(short revents) override;

 private:
  struct BusClose {
    void operator()(sd_bus* bus) const;
  };
  struct SlotFree {
    void operator()(sd_bus_slot* slot) const;
  };
  static int Fired(sd_bus_message* message, void* data, sd_bus_error* error);
  static int OwnerChanged(sd_bus_message* message, void* data, sd_bus_error* error);

  std::unique_ptr<sd_bus, BusClose> bus_;
  std::unique_ptr<sd_bus_slot, SlotFree> fired_;
  std::unique_ptr<sd_bus_slot, SlotFree> owner_;
  uint32_t idleWatch_ = 0;
  uint32_t activeWatch_ = 0;  // 0 while none is set
  bool idle_ = false;
  std::vector<IdleNews> news_;
};
