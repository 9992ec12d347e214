// Small cartoon marks that the acting families draw beside a figure: sparkles, speed
// lines, sweat drops, a question or exclamation mark, the crack of a knuckle.
#pragma once

#include <cairo.h>

#include "tools/artgen/figures/figure.h"
#include "tools/artgen/figures/outline.h"

namespace character_art {

// The screen point of a hand, for props held in it or flying off it.
Point HandPoint(const Figure& figure, bool left);
// The screen point of the top of the head.
Point HeadTop(const Figure& figure);

// A four-pointed twinkle; alpha fades it, size is the half length of a point.
void DrawTwinkle(cairo_t* cr, Point center, double size, double alpha);
// Short strokes trailing behind a moving point, pointing back along (dx, dy).
void DrawSpeedLines(cairo_t* cr, Point from, double dx, double dy, double alpha);
// A light blue drop falling or flung off, tip up.
void DrawSweatDrop(cairo_t* cr, Point center, double size, double alpha);
// Little strokes bursting out from a point, for a crack or a snap.
void DrawBurst(cairo_t* cr, Point center, double radius, double alpha);
void DrawQuestionMark(cairo_t* cr, Point center, double size, double alpha);
void DrawExclamationMark(cairo_t* cr, Point center, double size, double alpha);

}  // namespace character_art
