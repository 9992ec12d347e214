/*
 * Makes one surface fill an output and keeps its size and scale twice: as the compositor last told
 * them, and as the next buffer is to be drawn. The listeners only store values or raise flags;
 * TakeChange acknowledges the configure, compares the two sets and copies the first over the
 * second, so size and scale hold still between its calls. The constructor picks the layer shell or
 * a toplevel and ends with a commit that carries no buffer. The first buffer has to wait until a
 * configure has come and TakeChange has answered it.
 */
#include "platform/wayland/output_cover.h"

#include <fractional-scale-v1-client-protocol.h>
#include <viewporter-client-protocol.h>
#include <wayland-client.h>
#include <wlr-layer-shell-unstable-v1-client-protocol.h>
#include <xdg-shell-client-protocol.h>

#include "platform/wayland/wayland_globals.h"

namespace {

constexpr const char* kTitle = "Quenbry Gate";
constexpr const char* kAppId = "quenbrygate";

OutputCover& Of(void* data) {
  return *static_cast<OutputCover*>(data);
}

}  // namespace

OutputCover::OutputCover(const WaylandGlobals& globals, wl_output* output, ScreenSize logical,
                         int wholeScale)
    : compositor_(globals.Compositor()), outputLogical_(logical) {
  // Set on both sides, so that the starting whole scale is not itself taken for a change.
  scale_.whole = nextScale_.whole = wholeScale;
  surface_ = wl_compositor_create_surface(compositor_);
  // A fractional scale is only of use when the buffer can be shown at another size.
  if (globals.FractionalScale() != nullptr && globals.Viewporter() != nullptr) {
    viewport_ = wp_viewporter_get_viewport(globals.Viewporter(), surface_);
    fractional_ =
        wp_fractional_scale_manager_v1_get_fractional_scale(globals.FractionalScale(), surface_);
    static const wp_fractional_scale_v1_listener kScaleListener{
        .preferred_scale = [](void* data, wp_fractional_scale_v1* /*scale*/, uint32_t scale) {
          // Told in 120ths, so 180 means 1.5. It is only stored here, and applies from the next
          // TakeChange.
          Of(data).nextScale_.fraction120 = static_cast<int>(scale);
        }};
    wp_fractional_scale_v1_add_listener(fractional_, &kScaleListener, this);
  }
  if (globals.LayerShell() != nullptr) {
    layer_ = zwlr_layer_shell_v1_get_layer_surface(globals.LayerShell(), surface_, output,
                                                   ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY, kAppId);
    zwlr_layer_surface_v1_set_anchor(
        layer_, ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM |
                    ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT | ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT);
    // Zero leaves a side to the compositor, which the protocol allows only with both opposite
    // edges anchored, as they are above.
    zwlr_layer_surface_v1_set_size(layer_, 0, 0);
    // Over the areas that panels keep for themselves too.
    zwlr_layer_surface_v1_set_exclusive_zone(layer_, -1);
    zwlr_layer_surface_v1_set_keyboard_interactivity(
        layer_, ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_EXCLUSIVE);
    static const zwlr_layer_surface_v1_listener kLayerListener{
        .configure =
            [](void* data, zwlr_layer_surface_v1* /*layer*/, uint32_t serial, uint32_t width,
               uint32_t height) {
              Of(data).Configure(serial, static_cast<int>(width), static_cast<int>(height));
            },
        .closed = [](void* data, zwlr_layer_surface_v1* /*layer*/) { Of(data).closed_ = true; },
    };
    zwlr_layer_surface_v1_add_listener(layer_, &kLayerListener, this);
  } else {
    xdgSurface_ = xdg_wm_base_get_xdg_surface(globals.WindowShell(), surface_);
    // This event carries a serial and no size, so the zeros make Configure keep what the
    // toplevel's own event stored just before.
    static const xdg_surface_listener kSurfaceListener{
        .configure = [](void* data, xdg_surface* /*surface*/,
                        uint32_t serial) { Of(data).Configure(serial, 0, 0); },
    };
    xdg_surface_add_listener(xdgSurface_, &kSurfaceListener, this);
    toplevel_ = xdg_surface_get_toplevel(xdgSurface_);
    static const xdg_toplevel_listener kToplevelListener{
        // The size comes first, and is taken with the surface's configure that follows.
        .configure =
            [](void* data, xdg_toplevel* /*toplevel*/, int32_t width, int32_t height,
               wl_array* /*states*/) {
              // A zero side means the program may choose, so the size told earlier stands.
              if (width > 0 && height > 0) Of(data).nextLogical_ = {width, height};
            },
        .close = [](void* data, xdg_toplevel* /*toplevel*/) { Of(data).closeAsked_ = true; },
        // Not sent to xdg-shell version 1, the one bound.
        .configure_bounds = nullptr,
        .wm_capabilities = nullptr,
    };
    xdg_toplevel_add_listener(toplevel_, &kToplevelListener, this);
    xdg_toplevel_set_title(toplevel_, kTitle);
    xdg_toplevel_set_app_id(toplevel_, kAppId);
    xdg_toplevel_set_fullscreen(toplevel_, output);
  }
  // A commit without a buffer asks for the first configure.
  wl_surface_commit(surface_);
}

// The order matters: a toplevel goes before its xdg_surface, and the role objects before the
// wl_surface they belong to. Only one of the two shells was used, hence the null checks.
OutputCover::~OutputCover() {
  if (toplevel_ != nullptr) xdg_toplevel_destroy(toplevel_);
  if (xdgSurface_ != nullptr) xdg_surface_destroy(xdgSurface_);
  if (layer_ != nullptr) zwlr_layer_surface_v1_destroy(layer_);
  if (fractional_ != nullptr) wp_fractional_scale_v1_destroy(fractional_);
  if (viewport_ != nullptr) wp_viewport_destroy(viewport_);
  wl_surface_destroy(surface_);
}

// Both shells end here. A size counts only when both sides are positive: 1920 by 0 leaves the last
// one in place.
void OutputCover::Configure(uint32_t serial, int width, int height) {
  if (width > 0 && height > 0) nextLogical_ = {width, height};
  // A toplevel left to choose its size takes the output's.
  if (nextLogical_.width <= 0 || nextLogical_.height <= 0) nextLogical_ = outputLogical_;
  // A newer serial replaces one not yet answered, as acknowledging the latest configure covers
  // those before it.
  unacked_ = serial;
  configured_ = true;
}

void OutputCover::SetWholeScale(int scale) {
  nextScale_.whole = scale;
}

// Has to run before the commit of a buffer drawn for the new size: the acknowledgement, scale,
// viewport and opaque region all take effect with that commit.
bool OutputCover::TakeChange() {
  if (!configured_) return false;
  // Answered even when the size and scale turn out the same and the call returns false.
  if (unacked_) {
    if (layer_ != nullptr) {
      zwlr_layer_surface_v1_ack_configure(layer_, *unacked_);
    } else {
      xdg_surface_ack_configure(xdgSurface_, *unacked_);
    }
    unacked_.reset();
  }
  // The whole scale counts only while no fractional one is in use: at a steady 180/120, a whole
  // scale going from 1 to 2 changes nothing.
  const bool changed = nextLogical_.width != logical_.width ||
                       nextLogical_.height != logical_.height ||
                       nextScale_.fraction120 != scale_.fraction120 ||
                       (!nextScale_.Fractional() && nextScale_.whole != scale_.whole);
  if (!changed) return false;
  logical_ = nextLogical_;
  scale_ = nextScale_;
  // With a fraction the buffer counts as unscaled and the viewport shrinks it: at 1.5, 1920x1080
  // pixels are shown as 1280x720. Fractions are told only where the constructor made the viewport
  // too.
  if (scale_.Fractional()) {
    wl_surface_set_buffer_scale(surface_, 1);
    wp_viewport_set_destination(viewport_, logical_.width, logical_.height);
  } else {
    wl_surface_set_buffer_scale(surface_, scale_.whole);
  }
  // Opaque whole: the compositor need draw nothing beneath it.
  wl_region* opaque = wl_compositor_create_region(compositor_);
  // In the surface's logical coordinates, not in buffer pixels.
  wl_region_add(opaque, 0, 0, logical_.width, logical_.height);
  wl_surface_set_opaque_region(surface_, opaque);
  // The compositor has copied the region, so it can go at once.
  wl_region_destroy(opaque);
  return true;
}
