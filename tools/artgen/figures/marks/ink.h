// How a mark's shape is filled and edged.
#pragma once

#include <cairo.h>

#include "tools/artgen/colour.h"
#include "tools/artgen/figures/marks/marks.h"

namespace character_art::mark_ink {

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

}  // namespace character_art::mark_ink
