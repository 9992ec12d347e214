// The cartoon marks around the banker's idles: speed lines, rings of a ringing phone,
// sparkles, puffs, a question mark, an exclamation mark, a sweat drop, a sneeze, stars.
// Angles are in radians, clockwise.
#pragma once

#include <cairo.h>

#include "tools/artgen/figures/outline.h"

namespace character_art {

// Three short lines fanning out from a point towards `angle`, `spread` apart.
void DrawSpeedFan(cairo_t* cr, Point at, double angle, double spread, double length, double alpha);
// Arcs either side of a point, growing with `phase` 0..1.
void DrawRings(cairo_t* cr, Point at, double phase);
void DrawSparkle(cairo_t* cr, Point at, double size);
void DrawWhitePuff(cairo_t* cr, Point at, double radius, double alpha);
void DrawSmallQuestionMark(cairo_t* cr, Point at, double alpha);
void DrawSmallExclamationMark(cairo_t* cr, Point at, double alpha);
void DrawSmallSweatDrop(cairo_t* cr, Point at);
// A burst of droplets and a puff, `spread` px across.
void DrawSpray(cairo_t* cr, Point at, double spread, double alpha);
// Three little stars circling over a point; `phase` turns them.
void DrawCirclingStars(cairo_t* cr, Point at, double phase);

}  // namespace character_art
