// The cartoon marks drawn beside the figures: signs over a head, stars and sparkles,
// bursts, drops, puffs, and lines of motion or sound. All take frame coordinates; those
// with an `alpha` fade with it and draw nothing at 0. Angles are in radians, clockwise.
#pragma once

#include <cairo.h>

#include "tools/artgen/colour.h"
#include "tools/artgen/shapes.h"

namespace character_art {

// Signs over a head.

// How a question mark looks, its lengths in units of its size: the hook (a circle's arc
// from its left side round to `hookEnd`) runs into the stem, the dot sits below.
struct QuestionMarkLook {
  double hookY = 0;  // the hook's centre, from the mark's middle
  double hookRadius = 0;
  double hookEnd = 0;
  double stemEnd = 0;
  double width = 0;  // of hook and stem; their edge is 1.6 px wider
  double dotY = 0;
  double dotRadius = 0;
  Colour fill;
  Colour edge;
  double dotEdge = 0;  // the dot's outline width; 0 backs it with a disc of the edge colour
};
// Abay's: large and yellow in dark ink. The banker's: small and blue, edged in white,
// meant for size 10.
extern const QuestionMarkLook kAbayQuestion;
extern const QuestionMarkLook kBankerQuestion;
void DrawQuestionMark(cairo_t* cr, Point at, double size, double alpha,
                      const QuestionMarkLook& look);

// A red exclamation mark in dark ink, `size` high above its middle.
void DrawExclamationMark(cairo_t* cr, Point center, double size, double alpha);
// The banker's small one, ringed in white.
void DrawSmallExclamationMark(cairo_t* cr, Point at, double alpha);

// Stars and sparkles.

// A four-pointed twinkle with straight sides; size is the half length of a point.
void DrawTwinkle(cairo_t* cr, Point center, double size, double alpha);
// A four-pointed sparkle with curved sides, outlined thinly over its fill.
void DrawSparkle(cairo_t* cr, Point at, double size, double alpha = 1);
// A four-pointed glint with deeply curved sides, its edge under the fill.
void DrawGlint(cairo_t* cr, const Point& center, double size, double alpha);

// Stars circling on a ring seen from above, as over a dazed head.
enum class StarKind { kInked, kCurved };  // five points in ink, or DrawSparkle's four
struct StarRing {
  double radiusX = 0;
  double radiusY = 0;
  double size = 0;   // of each star
  double swing = 0;  // stars on the near side grow by this much, those on the far side shrink
  StarKind kind = StarKind::kInked;
};
// The inked stars over a dazed banker, on a ring `radius` wide.
StarRing DizzyStars(double radius);
// Three stars; `phase` in turns of the ring.
void DrawCirclingStars(cairo_t* cr, Point center, const StarRing& ring, double phase, double alpha);

// Bursts where something snaps or lands.

// Little strokes bursting out from a point, for a crack or a snap.
void DrawBurst(cairo_t* cr, Point center, double radius, double alpha);
// A jagged comic burst where a blow lands; `size` is its outer radius in px.
void DrawImpactBurst(cairo_t* cr, Point at, double size, double alpha);
// A jagged star where a blow lands.
void DrawImpactStar(cairo_t* cr, const Point& center, double radius, double alpha);

// Drops.

// A light blue drop falling or flung off, tip up.
void DrawSweatDrop(cairo_t* cr, Point center, double size, double alpha);
// The banker's small sweat drop, inked like his props.
void DrawSmallSweatDrop(cairo_t* cr, Point at);
// A burst of droplets and a puff, `spread` px across.
void DrawSpray(cairo_t* cr, Point at, double spread, double alpha);

// Puffs.

void DrawWhitePuff(cairo_t* cr, Point at, double radius, double alpha);
// A round cloud of smoke; `size` is the radius of the whole cloud.
void DrawSmokePuff(cairo_t* cr, Point center, double size, double alpha);
// A round cloud of dust.
void DrawDustPuff(cairo_t* cr, const Point& center, double radius, double alpha);

// Lines of motion and sound.

// Short strokes trailing behind a moving point, pointing back along (dx, dy).
void DrawSpeedLines(cairo_t* cr, Point from, double dx, double dy, double alpha);
// Short motion lines trailing behind a moving point, against its direction (dx, dy).
void DrawTrailLines(cairo_t* cr, const Point& head, double dx, double dy, double length,
                    double alpha);
// Three short lines fanning out from a point towards `angle`, `spread` apart.
void DrawSpeedFan(cairo_t* cr, Point at, double angle, double spread, double length, double alpha);
// A motion trail: an arc of a circle from `from` to `to` degrees (clockwise from right).
void DrawSwoosh(cairo_t* cr, Point center, double radius, double from, double to, double alpha);
// Speed lines whirling round an upright axis: the far half or the near half of the ring.
void DrawWhirl(cairo_t* cr, Point center, double radius, double phase, double alpha, bool nearHalf);
// Arcs either side of a ringing phone, growing with `phase` 0..1.
void DrawRings(cairo_t* cr, Point at, double phase);
// Curved lines around something that rings or shakes, on both sides of `center`.
void DrawRingingArcs(cairo_t* cr, const Point& center, double radius, double alpha);

}  // namespace character_art
