#include "platform/idle/gnome_idle_source.h"

#include <poll.h>
#include <systemd/sd-bus.h>
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

constexpr const char* kMonitor = "org.gnome.Mutter.IdleMonitor";
constexpr const char* kPath = "/org/gnome/Mutter/IdleMonitor/Core";
// The monitor's owner going (its compositor ended) is the session's end.
constexpr const char* kOwnerMatch =
    "type='signal',sender='org.freedesktop.DBus',path='/org/freedesktop/DBus',"
    "interface='org.freedesktop.DBus',member='NameOwnerChanged',arg0='org.gnome.Mutter."
    "IdleMonitor'";

// A watch set on the monitor: an idle watch for this many milliseconds, or a user-active
// watch without them. 0 when the monitor refused.
uint32_t AddWatch(sd_bus* bus, const char* method, const uint64_t* intervalMs) {
  sd_bus_message* call = nullptr;
  if (sd_bus_message_new_method_call(bus, &call, kMonitor, kPath, kMonitor, method) < 0) return 0;
  sd_bus_error error{};  // SD_BUS_ERROR_NULL, a C compound literal
  sd_bus_message* reply = nullptr;
  const bool asked =
      (intervalMs == nullptr || sd_bus_message_append(call, "t", *intervalMs) >= 0) &&
      sd_bus_call(bus, call, 0, &error, &reply) >= 0;
  uint32_t id = 0;
  if (!asked || sd_bus_message_read(reply, "u", &id) < 0) id = 0;
  sd_bus_message_unref(reply);
  sd_bus_message_unref(call);
  sd_bus_error_free(&error);
  return id;
}

}  // namespace

void GnomeIdleSource::BusClose::operator()(sd_bus* bus) const {
  sd_bus_flush_close_unref(bus);
}

void GnomeIdleSource::SlotFree::operator()(sd_bus_slot* slot) const {
  sd_bus_slot_unref(slot);
}

GnomeIdleSource::GnomeIdleSource(std::chrono::milliseconds idle) {
  sd_bus* bus = nullptr;
  if (sd_bus_open_user(&bus) < 0) throw std::runtime_error("no session bus");
  bus_.reset(bus);
  sd_bus_error error{};  // SD_BUS_ERROR_NULL, a C compound literal
  sd_bus_message* reply = nullptr;
  const char* owner = nullptr;
  const bool owned = sd_bus_call_method(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                        "org.freedesktop.DBus", "GetNameOwner", &error, &reply, "s",
                                        kMonitor) >= 0 &&
                     sd_bus_message_read(reply, "s", &owner) >= 0;
  // The watches' signals are taken from the monitor's present owner only.
  const std::string sender = owned ? owner : "";
  sd_bus_message_unref(reply);
  sd_bus_error_free(&error);
  if (!owned) throw std::runtime_error("GNOME's idle monitor is not on the session bus");
  sd_bus_slot* fired = nullptr;
  sd_bus_slot* ownerChanged = nullptr;
  if (sd_bus_match_signal(bus, &fired, sender.c_str(), kPath, kMonitor, "WatchFired",
                          &GnomeIdleSource::Fired, this) < 0 ||
      sd_bus_add_match(bus, &ownerChanged, kOwnerMatch, &GnomeIdleSource::OwnerChanged, this) < 0) {
    sd_bus_slot_unref(fired);
    throw std::runtime_error("the session bus refused to pass on the idle monitor's signals");
  }
  fired_.reset(fired);
  owner_.reset(ownerChanged);
  const auto interval = static_cast<uint64_t>(idle.count());
  idleWatch_ = AddWatch(bus, "AddIdleWatch", &interval);
  if (idleWatch_ == 0) throw std::runtime_error("GNOME's idle monitor refused an idle watch");
}

GnomeIdleSource::~GnomeIdleSource() = default;

int GnomeIdleSource::Fired(sd_bus_message* message, void* data, sd_bus_error* /*error*/) {
  auto& self = *static_cast<GnomeIdleSource*>(data);
  uint32_t id = 0;
  if (sd_bus_message_read(message, "u", &id) < 0) return 0;
  if (id == self.idleWatch_) {
    // Input between this spell and the last one that came before the user-active watch
    // was set: that watch is still waiting, but the user was back.
    if (self.idle_) self.news_.push_back(IdleNews::Active);
    self.idle_ = true;
    self.news_.push_back(IdleNews::Idle);
    if (self.activeWatch_ == 0) {
      self.activeWatch_ = AddWatch(self.bus_.get(), "AddUserActiveWatch", nullptr);
      if (self.activeWatch_ == 0) self.news_.push_back(IdleNews::SessionEnded);
    }
  } else if (id == self.activeWatch_ && id != 0) {
    // A user-active watch fires once and is gone.
    self.activeWatch_ = 0;
    self.idle_ = false;
    self.news_.push_back(IdleNews::Active);
  }
  return 0;
}

int GnomeIdleSource::OwnerChanged(sd_bus_message* message, void* data, sd_bus_error* /*error*/) {
  const char* name = nullptr;
  const char* before = nullptr;
  const char* after = nullptr;
  if (sd_bus_message_read(message, "sss", &name, &before, &after) >= 0 && *after == '\0') {
    static_cast<GnomeIdleSource*>(data)->news_.push_back(IdleNews::SessionEnded);
  }
  return 0;
}

IdleWait GnomeIdleSource::Wait() {
  sd_bus_flush(bus_.get());
  const int events = sd_bus_get_events(bus_.get());
  IdleWait wait{sd_bus_get_fd(bus_.get()), static_cast<short>(events < 0 ? POLLIN : events), -1};
  // sd-bus's own time limit (a call's reply) is on the monotonic clock, in microseconds.
  uint64_t until = 0;
  if (sd_bus_get_timeout(bus_.get(), &until) >= 0 && until != UINT64_MAX) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const uint64_t nowUs =
        static_cast<uint64_t>(now.tv_sec) * 1000000 + static_cast<uint64_t>(now.tv_nsec) / 1000;
    wait.timeoutMs =
        until <= nowUs
            ? 0
            : static_cast<int>(std::min<uint64_t>((until - nowUs + 999) / 1000, INT32_MAX));
  }
  if (!news_.empty()) wait.timeoutMs = 0;
  return wait;
}

std::vector<IdleNews> GnomeIdleSource::Take(short /*revents*/) {
  // Processing reads without blocking, so it is tried on every wake.
  int processed = 0;
  while ((processed = sd_bus_process(bus_.get(), nullptr)) > 0) {
  }
  if (processed < 0 || sd_bus_is_open(bus_.get()) <= 0) news_.push_back(IdleNews::SessionEnded);
  return std::exchange(news_, {});
}
