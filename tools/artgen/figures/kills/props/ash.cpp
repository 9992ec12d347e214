// The ash a scorched figure crumbles into.
#include "tools/artgen/figures/body/palette.h"
#include "tools/artgen/figures/body/timing.h"
#include "tools/artgen/figures/kills/props/props.h"

namespace character_art {

// `base` is the middle of the heap's foot, and the peak lies `height` above it. The layers are
// painted opaque into a group that is then laid down once at `alpha`, so a fading heap does not
// show its dark layer through the lighter ones.
void DrawAshHeap(cairo_t* cr, const Point& base, double width, double height, double alpha) {
  if (alpha <= 0 || width <= 0 || height <= 0) return;
  cairo_push_group(cr);
  // Leaves a closed mound as the current path for the caller to fill or clip. `grow` pushes the
  // sides and peak out by that many pixels but the foot down by half, so heap(1) under heap(0)
  // leaves a thin dark rim.
  auto heap = [&](double grow) {
    cairo_move_to(cr, base.x - width / 2 - grow, base.y + grow * 0.5);
    cairo_curve_to(cr, base.x - width / 4, base.y - 0.3 * height - grow, base.x - width / 6,
                   base.y - height - grow, base.x, base.y - height - grow);
    cairo_curve_to(cr, base.x + width / 6, base.y - height - grow, base.x + width / 4,
                   base.y - 0.3 * height - grow, base.x + width / 2 + grow, base.y + grow * 0.5);
    cairo_close_path(cr);
  };
  heap(1);
  SetColour(cr, kAshDark);
  cairo_fill(cr);
  heap(0);
  SetColour(cr, kAsh);
  cairo_fill(cr);
  // A lighter top where the light falls.
  cairo_save(cr);
  heap(0);
  // Clipping before the shift keeps the mound in place while the light disc moves up and left.
  cairo_clip(cr);
  cairo_translate(cr, -1.2, -1.2);
  cairo_arc(cr, base.x - width * 0.12, base.y - 0.55 * height, 0.3 * width, 0, 2 * kPi);
  SetColour(cr, kAshLight);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
}

void DrawAshGrain(cairo_t* cr, const Point& c, double size, double alpha) {
  if (alpha <= 0 || size <= 0) return;
  // Without a group, the dark disc shows through a half-faded grain.
  cairo_arc(cr, c.x, c.y, size + 0.5, 0, 2 * kPi);
  SetColour(cr, kAshDark, alpha);
  cairo_fill(cr);
  cairo_arc(cr, c.x, c.y, size, 0, 2 * kPi);
  SetColour(cr, kAshGrain, alpha);
  cairo_fill(cr);
}

}  // namespace character_art
