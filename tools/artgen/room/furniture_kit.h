// What the furniture pictures share: the leaf of a plant.
#pragma once

#include <cairo.h>

#include "tools/artgen/paint.h"

namespace furniture {

// A leaf from (x, y) along angle (radians), filled with the colour.
void Leaf(cairo_t* cr, double x, double y, double angle, double length, const Colour& colour);

}  // namespace furniture
