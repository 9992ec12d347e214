// A ring of pushed air: an ellipse seen across its travel, pale with a dark rim.
#include "tools/artgen/figures/body/palette.h"
#include "tools/artgen/figures/body/timing.h"
#include "tools/artgen/figures/kills/props/props.h"

namespace character_art {

void DrawShockRing(cairo_t* cr, const Point& center, double radius, bool alongX, double alpha) {
  if (alpha <= 0 || radius <= 0) return;
  // The ring stands across its travel, so it is seen nearly edge-on along it.
  const double thin = alongX ? 0.38 : 0.42;
  cairo_save(cr);
  cairo_translate(cr, center.x, center.y);
  cairo_scale(cr, alongX ? thin * radius : radius, alongX ? radius : thin * radius);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  cairo_set_line_width(cr, 4.2);
  SetColour(cr, kShockRim, 0.45 * alpha);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 2.2);
  SetColour(cr, kShockAir, alpha);
  cairo_stroke(cr);
}

}  // namespace character_art
