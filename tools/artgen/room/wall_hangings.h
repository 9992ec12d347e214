// Things hanging on the walls' faces, each filling a picture w x h.
#pragma once

#include <cairo.h>

namespace furniture {

// Declares painters for pictures, boards, a clock, a shelf and the like, which share one
// signature, so a single function pointer type can refer to them; no position is passed, so the
// caller sets the place through the context's transformation beforehand.
void Landscape(cairo_t* cr, double w, double h);
void Chart(cairo_t* cr, double w, double h);
void Certificate(cairo_t* cr, double w, double h);
void Sign(cairo_t* cr, double w, double h);
void RoundClock(cairo_t* cr, double w, double h);
void Shelf(cairo_t* cr, double w, double h);
void Portrait(cairo_t* cr, double w, double h);
void Mirror(cairo_t* cr, double w, double h);
void Calendar(cairo_t* cr, double w, double h);
void Abstract(cairo_t* cr, double w, double h);
void WorldMap(cairo_t* cr, double w, double h);
void Dartboard(cairo_t* cr, double w, double h);
void Noticeboard(cairo_t* cr, double w, double h);
void Whiteboard(cairo_t* cr, double w, double h);
void BoatPicture(cairo_t* cr, double w, double h);

}  // namespace furniture
