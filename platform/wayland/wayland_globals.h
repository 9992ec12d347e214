// The connection to the compositor and the globals the saver binds: the compositor, shared
// memory, the seat, the shells that can cover an output (layer shell, else xdg-shell), the
// outputs, and the viewport, fractional scale and outputs' power where they are offered.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/wayland/wayland_outputs.h"

struct wl_compositor;
struct wl_display;
struct wl_registry;
struct wl_seat;
struct wl_shm;
struct wp_fractional_scale_manager_v1;
struct wp_viewporter;
struct xdg_wm_base;
struct zwlr_layer_shell_v1;
struct zwlr_output_power_manager_v1;
struct zxdg_output_manager_v1;

class WaylandGlobals {
 public:
  // Connects to the compositor WAYLAND_DISPLAY names and reads what it offers; throws when
  // there is none, or it lacks shared memory, a seat or a way to cover an output.
  WaylandGlobals();
  ~WaylandGlobals();
  WaylandGlobals(const WaylandGlobals&) = delete;
  WaylandGlobals& operator=(const WaylandGlobals&) = delete;

  wl_display* Display() const { return display_; }
  wl_compositor* Compositor() const { return compositor_; }
  wl_shm* Shm() const { return shm_; }
  // The seat, bound anew: its capabilities come with the next events, to the listener
  // added now. The caller releases it.
  wl_seat* BindSeat() const;
  zwlr_layer_shell_v1* LayerShell() const { return layerShell_; }  // may be null
  xdg_wm_base* WindowShell() const { return windowShell_; }        // may be null
  wp_viewporter* Viewporter() const { return viewporter_; }        // may be null
  wp_fractional_scale_manager_v1* FractionalScale() const { return fractionalScale_; }
  zwlr_output_power_manager_v1* OutputPowers() const { return outputPowers_; }
  WaylandOutputs& Outputs() { return *outputs_; }

  // Sends the requests made and handles the events that came, waiting at most timeoutMs
  // for one (0: not at all), or for the caller's descriptor `wake` (-1 for none) to be
  // readable; true when it is. Throws when the connection is lost or the compositor refused
  // a request.
  bool Dispatch(int timeoutMs, int wake = -1);
  // Waits until the compositor has handled every request made so far.
  void Roundtrip();

 private:
  static void Global(void* data, wl_registry* registry, uint32_t name, const char* interface,
                     uint32_t version);
  static void GlobalRemove(void* data, wl_registry* registry, uint32_t name);
  [[noreturn]] void FailConnection() const;
  // Gives back everything bound, and the connection.
  void Release();

  wl_display* display_ = nullptr;
  wl_registry* registry_ = nullptr;
  wl_compositor* compositor_ = nullptr;
  wl_shm* shm_ = nullptr;
  uint32_t seatName_ = 0;  // the first seat's, 0 without one
  uint32_t seatVersion_ = 0;
  zwlr_layer_shell_v1* layerShell_ = nullptr;
  xdg_wm_base* windowShell_ = nullptr;
  wp_viewporter* viewporter_ = nullptr;
  wp_fractional_scale_manager_v1* fractionalScale_ = nullptr;
  zxdg_output_manager_v1* xdgOutputs_ = nullptr;
  zwlr_output_power_manager_v1* outputPowers_ = nullptr;
  std::optional<WaylandOutputs> outputs_;  // released before the connection
};
