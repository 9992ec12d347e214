// Things standing against the walls, drawn in front of the wall's face with their lowest
// rows on the floor, each inside the picture's visible area.
#pragma once

#include <cairo.h>

#include "assets/catalogue.h"

namespace furniture {

void BushyPlant(cairo_t* cr, const VisibleArea& a);
void TallPlant(cairo_t* cr, const VisibleArea& a);
void Bin(cairo_t* cr, const VisibleArea& a);
void Boxes(cairo_t* cr, const VisibleArea& a);
void Chair(cairo_t* cr, const VisibleArea& a);
void Cabinet(cairo_t* cr, const VisibleArea& a);
void Safe(cairo_t* cr, const VisibleArea& a);
void Bookcase(cairo_t* cr, const VisibleArea& a);
void WaterCooler(cairo_t* cr, const VisibleArea& a);
void FloorLamp(cairo_t* cr, const VisibleArea& a);
void CoatStand(cairo_t* cr, const VisibleArea& a);
void Sideboard(cairo_t* cr, const VisibleArea& a);

}  // namespace furniture
