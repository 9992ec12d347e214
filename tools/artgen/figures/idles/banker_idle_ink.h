// How the banker's props and marks are inked: the figure's dark outline around a fill,
// and plain strokes.
#pragma once

#include <cairo.h>

#include "tools/artgen/figures/body/outline.h"
#include "tools/artgen/figures/body/palette.h"

namespace character_art::idle_ink {

// Fills the current path and outlines it in the figure's ink.
inline void Ink(cairo_t* cr, const Colour& fill, double width = 1.1) {
  SetColour(cr, fill);
  cairo_fill_preserve(cr);
  SetColour(cr, kInkNavy);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

inline void Line(cairo_t* cr, double x0, double y0, double x1, double y1, const Colour& color,
                 double width) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  SetColour(cr, color);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

}  // namespace character_art::idle_ink
