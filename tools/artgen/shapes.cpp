/*
 * Builds closed outlines on the context's current path and leaves filling or stroking to the
 * caller.
 */
#include "tools/artgen/shapes.h"

#include <algorithm>
#include <cmath>

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  r = std::min({r, w / 2, h / 2});
  // Without this, Cairo would draw a line from any current point to the first arc.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void StarPath(cairo_t* cr, Point at, int points, double outer, double inner, double turn) {
  for (int i = 0; i < 2 * points; ++i) {
    const double a = turn + kPi * i / points;
    // Five points give ten corners 36 degrees apart, even ones on the outer radius.
    const double r = i % 2 == 0 ? outer : inner;
    const double x = at.x + r * std::cos(a);
    const double y = at.y + r * std::sin(a);
    if (i == 0) {
      cairo_move_to(cr, x, y);
    } else {
      cairo_line_to(cr, x, y);
    }
  }
  cairo_close_path(cr);
}
