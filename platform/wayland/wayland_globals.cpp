/*
 * Connects to the compositor, binds the globals as the registry announces them, and moves the
 * connection's requests and events. The constructor makes two round trips, during which Global
 * fills the fields the accessors hand out. After that Dispatch and Roundtrip do the work, and the
 * listeners run inside those calls. Both turn a broken connection into an exception through
 * FailConnection. Release undoes the binding, in the destructor or when a needed global is absent,
 * and closes the connection last.
 */
#include "platform/wayland/wayland_globals.h"

#include <fractional-scale-v1-client-protocol.h>
#include <poll.h>
#include <viewporter-client-protocol.h>
#include <wayland-client.h>
#include <wlr-layer-shell-unstable-v1-client-protocol.h>
#include <wlr-output-power-management-unstable-v1-client-protocol.h>
#include <xdg-output-unstable-v1-client-protocol.h>
#include <xdg-shell-client-protocol.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// The newest version of each interface the saver speaks; a compositor may offer newer.
constexpr uint32_t kCompositorVersion = 4;  // damage in buffer pixels
constexpr uint32_t kSeatVersion = 5;
constexpr uint32_t kOutputVersion = 4;  // names
constexpr uint32_t kXdgOutputVersion = 3;
constexpr uint32_t kLayerShellVersion = 3;

template <typename T>
T* Bind(wl_registry* registry, uint32_t name, const wl_interface& interface, uint32_t offered,
        uint32_t newest) {
  // Binding a version above the offered one is a protocol error, so the lower wins: offered 6 with
  // newest 4 binds 4, offered 3 binds 3.
  return static_cast<T*>(wl_registry_bind(registry, name, &interface, std::min(offered, newest)));
}

// The pong must carry the ping's serial. It is sent only while events are dispatched, so a long
// stretch without that can make the program look hung to the compositor.
const xdg_wm_base_listener kWindowShellListener{
    .ping = [](void* /*data*/, xdg_wm_base* shell,
               uint32_t serial) { xdg_wm_base_pong(shell, serial); },
};

}  // namespace

WaylandGlobals::WaylandGlobals() {
  display_ = wl_display_connect(nullptr);
  if (display_ == nullptr) {
    const char* name = std::getenv("WAYLAND_DISPLAY");
    throw std::runtime_error(std::string("cannot reach the Wayland compositor ") +
                             (name != nullptr ? name : "wayland-0"));
  }
  // Made before the registry is listened to, since Global adds outputs to it at once.
  outputs_.emplace();
  // libwayland keeps the listener's address, not a copy, so it must outlive the registry.
  static const wl_registry_listener kRegistryListener{
      .global = &WaylandGlobals::Global, .global_remove = &WaylandGlobals::GlobalRemove};
  registry_ = wl_display_get_registry(display_);
  wl_registry_add_listener(registry_, &kRegistryListener, this);
  // The globals, then what the outputs say of themselves.
  Roundtrip();
  // The bind requests are made while the first trip's events are handled, so their answers can be
  // counted on only after a second.
  Roundtrip();
  std::string missing;
  // A later check overwrites an earlier one: with both wl_shm and wl_seat absent, the message
  // names wl_seat.
  if (compositor_ == nullptr) missing = "wl_compositor";
  if (shm_ == nullptr) missing = "wl_shm";
  if (seatName_ == 0) missing = "wl_seat";
  if (layerShell_ == nullptr && windowShell_ == nullptr) missing = "a layer shell or xdg-shell";
  if (!missing.empty()) {
    // The destructor does not run when the constructor throws.
    Release();
    throw std::runtime_error("the Wayland compositor offers no " + missing);
  }
}

WaylandGlobals::~WaylandGlobals() {
  Release();
}

void WaylandGlobals::Release() {
  // Each output destroys proxies of its own, which needs the open connection; left to the member's
  // own destruction, that would come after the disconnect.
  outputs_.reset();
  if (outputPowers_ != nullptr) zwlr_output_power_manager_v1_destroy(outputPowers_);
  if (xdgOutputs_ != nullptr) zxdg_output_manager_v1_destroy(xdgOutputs_);
  if (fractionalScale_ != nullptr) wp_fractional_scale_manager_v1_destroy(fractionalScale_);
  if (viewporter_ != nullptr) wp_viewporter_destroy(viewporter_);
  if (windowShell_ != nullptr) xdg_wm_base_destroy(windowShell_);
  if (layerShell_ != nullptr) {
    // Before version 3 the layer shell has no destroy request: only this side's proxy goes.
    if (zwlr_layer_shell_v1_get_version(layerShell_) >= ZWLR_LAYER_SHELL_V1_DESTROY_SINCE_VERSION) {
      zwlr_layer_shell_v1_destroy(layerShell_);
    } else {
      wl_proxy_destroy(reinterpret_cast<wl_proxy*>(layerShell_));
    }
  }
  if (shm_ != nullptr) wl_shm_destroy(shm_);
  if (compositor_ != nullptr) wl_compositor_destroy(compositor_);
  if (registry_ != nullptr) wl_registry_destroy(registry_);
  wl_display_disconnect(display_);
}

// Runs for the globals there are at the start and again for one that appears later, such as a
// newly plugged output.
void WaylandGlobals::Global(void* data, wl_registry* registry, uint32_t name, const char* interface,
                            uint32_t version) {
  auto& self = *static_cast<WaylandGlobals*>(data);
  const std::string_view is(interface);
  if (is == wl_compositor_interface.name) {
    self.compositor_ =
        Bind<wl_compositor>(registry, name, wl_compositor_interface, version, kCompositorVersion);
  } else if (is == wl_shm_interface.name) {
    self.shm_ = Bind<wl_shm>(registry, name, wl_shm_interface, version, 1);
  } else if (is == wl_seat_interface.name && self.seatName_ == 0) {
    // Only the first seat's name and version are noted; BindSeat does the binding. Further seats
    // fail the test for 0 and are passed over.
    self.seatName_ = name;
    self.seatVersion_ = version;
  } else if (is == wl_output_interface.name) {
    self.outputs_->Add(
        name, Bind<wl_output>(registry, name, wl_output_interface, version, kOutputVersion));
  } else if (is == zxdg_output_manager_v1_interface.name) {
    self.xdgOutputs_ = Bind<zxdg_output_manager_v1>(
        registry, name, zxdg_output_manager_v1_interface, version, kXdgOutputVersion);
    // Globals may come in any order: this reaches the outputs added before the manager, and Add
    // sees to those after it.
    self.outputs_->UseXdgOutputs(self.xdgOutputs_);
  } else if (is == zwlr_layer_shell_v1_interface.name) {
    self.layerShell_ = Bind<zwlr_layer_shell_v1>(registry, name, zwlr_layer_shell_v1_interface,
                                                 version, kLayerShellVersion);
  } else if (is == xdg_wm_base_interface.name) {
    self.windowShell_ = Bind<xdg_wm_base>(registry, name, xdg_wm_base_interface, version, 1);
    xdg_wm_base_add_listener(self.windowShell_, &kWindowShellListener, nullptr);
  } else if (is == wp_viewporter_interface.name) {
    self.viewporter_ = Bind<wp_viewporter>(registry, name, wp_viewporter_interface, version, 1);
  } else if (is == zwlr_output_power_manager_v1_interface.name) {
    self.outputPowers_ = Bind<zwlr_output_power_manager_v1>(
        registry, name, zwlr_output_power_manager_v1_interface, version, 1);
  } else if (is == wp_fractional_scale_manager_v1_interface.name) {
    self.fractionalScale_ = Bind<wp_fractional_scale_manager_v1>(
        registry, name, wp_fractional_scale_manager_v1_interface, version, 1);
  }
}

// Relies on seatName_ not being 0, which the constructor ensures by throwing otherwise.
wl_seat* WaylandGlobals::BindSeat() const {
  return Bind<wl_seat>(registry_, seatName_, wl_seat_interface, seatVersion_, kSeatVersion);
}

// The name may belong to any kind of global; Remove finds nothing for one that is no output, and
// nothing changes.
void WaylandGlobals::GlobalRemove(void* data, wl_registry* /*registry*/, uint32_t name) {
  static_cast<WaylandGlobals*>(data)->outputs_->Remove(name);
}

void WaylandGlobals::Roundtrip() {
  if (wl_display_roundtrip(display_) < 0) FailConnection();
}

// Keeps libwayland's order: prepare, flush, poll, read or cancel, dispatch. A successful prepare
// must be followed by a read or a cancel, so the error paths in between cancel before they throw.
// A negative timeoutMs waits without limit.
bool WaylandGlobals::Dispatch(int timeoutMs, int wake) {
  // Preparing fails while events are queued. They are handled first, or poll could sleep although
  // there is work already received.
  while (wl_display_prepare_read(display_) != 0) {
    if (wl_display_dispatch_pending(display_) < 0) FailConnection();
  }
  // A full socket takes the rest once the compositor has read some.
  std::array<pollfd, 2> fds{pollfd{wl_display_get_fd(display_), POLLIN, 0},
                            pollfd{wake, POLLIN, 0}};
  if (wl_display_flush(display_) < 0) {
    if (errno != EAGAIN) {
      wl_display_cancel_read(display_);
      FailConnection();
    }
    // The wait now also ends when the socket has room; the rest goes out with a later flush.
    fds[0].events |= POLLOUT;
  }
  // A signal that interrupts the wait is no failure: no descriptor is marked ready, so the read is
  // cancelled and the result is false.
  if (poll(fds.data(), wake >= 0 ? 2 : 1, timeoutMs) < 0 && errno != EINTR) {
    wl_display_cancel_read(display_);
    throw std::runtime_error(std::string("poll: ") + std::strerror(errno));
  }
  // A hangup or error goes to the read as well, which then reports the failure.
  if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
    if (wl_display_read_events(display_) < 0) FailConnection();
  } else {
    wl_display_cancel_read(display_);
  }
  if (wl_display_dispatch_pending(display_) < 0) FailConnection();
  // The descriptor is only looked at, not emptied: while it stays readable, the next call does not
  // wait.
  return wake >= 0 && (fds[1].revents & POLLIN) != 0;
}

void WaylandGlobals::FailConnection() const {
  const int error = wl_display_get_error(display_);
  // EPROTO means the compositor raised a protocol error, for which libwayland keeps the interface
  // and code, giving a text such as "wl_surface error 3". Other failures are told by errno, with
  // EPIPE where none was recorded.
  if (error == EPROTO) {
    const wl_interface* interface = nullptr;
    uint32_t id = 0;
    const uint32_t code = wl_display_get_protocol_error(display_, &interface, &id);
    throw std::runtime_error("the Wayland compositor refused a request (" +
                             std::string(interface != nullptr ? interface->name : "?") + " error " +
                             std::to_string(code) + ")");
  }
  throw std::runtime_error("lost the connection to the Wayland compositor: " +
                           std::string(std::strerror(error != 0 ? error : EPIPE)));
}
