// How the cartoon marks are inked: a dark outline under a coloured fill, or a dark line
// inside a light halo, so that a mark reads on the suit as well as on the floor.
#pragma once

#include <cairo.h>

#include "tools/artgen/colour.h"
#include "tools/artgen/figures/marks.h"
#include "tools/artgen/figures/palette.h"

namespace character_art::mark_ink {

// Fills the current path with an ink outline under a coloured fill.
inline void InkAndFill(cairo_t* cr, const Colour& fill, double alpha, double outline = 1.4) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, outline);
  SetColour(cr, kInkWarm, alpha);
  cairo_stroke_preserve(cr);
  SetColour(cr, fill, alpha);
  cairo_fill(cr);
}

// Fills the current path and strokes its edge, both faded by alpha.
inline void FillWithEdge(cairo_t* cr, const Edging& edging, double alpha) {
  cairo_set_line_width(cr, edging.width);
  if (edging.over) {
    SetColour(cr, edging.fill, alpha);
    cairo_fill_preserve(cr);
    SetColour(cr, edging.edge, edging.edgeAlpha * alpha);
    cairo_stroke(cr);
  } else {
    SetColour(cr, edging.edge, edging.edgeAlpha * alpha);
    cairo_stroke_preserve(cr);
    SetColour(cr, edging.fill, alpha);
    cairo_fill(cr);
  }
}

// Strokes the current path in dark ink inside a light halo.
inline void StrokeMark(cairo_t* cr, double alpha, double width) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColour(cr, kSoftWhite, 0.9 * alpha);
  cairo_set_line_width(cr, width + 1.4);
  cairo_stroke_preserve(cr);
  SetColour(cr, kMarkInk, alpha);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

}  // namespace character_art::mark_ink
