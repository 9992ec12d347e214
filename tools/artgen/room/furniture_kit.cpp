/*
 * Builds a leaf as two mirrored curves between base and tip in turned coordinates, then paints
 * after the restore, which the path survives; the edge colour is fixed whatever the fill.
 */
#include "tools/artgen/room/furniture_kit.h"

#include "tools/artgen/paint.h"
#include "tools/artgen/room/room_palette.h"

namespace furniture {

void Leaf(cairo_t* cr, double x, double y, double angle, double length, const Colour& colour) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, length * 0.3, -length * 0.28, length * 0.75, -length * 0.2, length, 0);
  cairo_curve_to(cr, length * 0.75, length * 0.2, length * 0.3, length * 0.28, 0, 0);
  cairo_restore(cr);
  FillAndOutline(cr, colour, 1.0, kLeafEdge);
}

}  // namespace furniture
