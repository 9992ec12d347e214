// A surface covering one output: on the overlay layer of the layer shell, anchored to every
// edge over panels too, with every key, where the compositor offers that; otherwise a
// full-screen toplevel on the output. Its size comes from the compositor's configures, its
// scale from the fractional scale the compositor prefers for it (shown through a viewport)
// or else the output's whole scale.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/shell/shell.h"
#include "platform/wayland/surface_scale.h"

struct wl_compositor;
struct wl_output;
struct wl_surface;
struct wp_fractional_scale_v1;
struct wp_viewport;
struct xdg_surface;
struct xdg_toplevel;
struct zwlr_layer_surface_v1;
class WaylandGlobals;

class OutputCover {
 public:
  // `logical` is the output's logical size, for a compositor that leaves the size to the
  // program; `wholeScale` its whole scale.
  OutputCover(const WaylandGlobals& globals, wl_output* output, ScreenSize logical, int wholeScale);
  ~OutputCover();
  OutputCover(const OutputCover&) = delete;
  OutputCover& operator=(const OutputCover&) = delete;

  wl_surface* Surface() const { return surface_; }
  // Whether the compositor has told the surface its size yet.
  bool Configured() const { return configured_; }
  // The compositor took the surface away (a layer surface's output went): it is never
  // shown again.
  bool Closed() const { return closed_; }
  // The compositor asks the toplevel to close, as a window manager's close button does.
  bool CloseAsked() const { return closeAsked_; }

  // The output's whole scale changed, for a surface without a fractional one.
  void SetWholeScale(int scale);
  // Takes what the compositor said since the last call: acknowledges its configure, and
  // sets the surface's buffer scale or viewport for the next buffer. True when the buffer's
  // size or the scale has changed.
  bool TakeChange();

  ScreenSize Logical() const { return logical_; }
  SurfaceScale Scale() const { return scale_; }
  ScreenSize Pixels() const { return scale_.Pixels(logical_); }

 private:
  void Configure(uint32_t serial, int width, int height);

  wl_surface* surface_ = nullptr;
  wp_viewport* viewport_ = nullptr;
  wp_fractional_scale_v1* fractional_ = nullptr;
  zwlr_layer_surface_v1* layer_ = nullptr;
  xdg_surface* xdgSurface_ = nullptr;
  xdg_toplevel* toplevel_ = nullptr;
  wl_compositor* compositor_ = nullptr;
  ScreenSize outputLogical_;
  ScreenSize logical_;
  SurfaceScale scale_;
  SurfaceScale nextScale_;
  ScreenSize nextLogical_;
  std::optional<uint32_t> unacked_;  // the serial of a configure still to acknowledge
  bool configured_ = false;
  bool closed_ = false;
  bool closeAsked_ = false;
};
