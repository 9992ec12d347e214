// A banknote fluttering through the air.
#include <cmath>

#include "tools/artgen/figures/body/palette.h"
#include "tools/artgen/figures/body/timing.h"
#include "tools/artgen/figures/kills/props/props.h"

namespace character_art {

void DrawFlutteringBanknote(cairo_t* cr, Point center, double angle, double flutter, double size) {
  if (size <= 0.05) return;
  cairo_save(cr);
  cairo_translate(cr, center.x, center.y);
  cairo_rotate(cr, angle * kPi / 180);
  cairo_scale(cr, size, size * std::max(0.15, 1 - 0.85 * flutter));
  // The dark edge is drawn last round the outside, so that only it meets the
  // background with partly covered pixels.
  cairo_rectangle(cr, -6, -3.5, 12, 7);
  SetColour(cr, kSlapstickNote);
  cairo_fill(cr);
  // The face of the note: a pale oval and a dark figure mark.
  cairo_save(cr);
  cairo_scale(cr, 1.5, 1);
  cairo_arc(cr, 0, 0, 1.9, 0, 2 * kPi);
  cairo_restore(cr);
  SetColour(cr, kSlapstickNoteFace);
  cairo_fill(cr);
  cairo_rectangle(cr, -5, -2.5, 1.4, 1.4);
  cairo_rectangle(cr, 3.6, 1.1, 1.4, 1.4);
  SetColour(cr, kSlapstickNoteMark);
  cairo_fill(cr);
  cairo_rectangle(cr, -6, -3.5, 12, 7);
  cairo_restore(cr);
  // Stroked in frame pixels, so that the edge keeps its width however thin the note.
  cairo_save(cr);
  SetColour(cr, kSlapstickNoteEdge);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace character_art
