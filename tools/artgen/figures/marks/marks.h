// The cartoon marks drawn beside the figures: signs over a head, stars and sparkles,
// bursts, drops, puffs, and lines of motion or sound. All take frame coordinates; those
// with an `alpha` fade with it and draw nothing at 0. Angles are in radians, clockwise.
#pragma once

#include <cairo.h>

#include "tools/artgen/colour.h"
#include "tools/artgen/shapes.h"

namespace character_art {

// A mark's fill and its edge, `width` px wide: stroked under the fill, so that only its
// outer half shows, or over it. The edge fades with `edgeAlpha` of the mark's alpha.
struct Edging {
  Colour fill;
  Colour edge;
  double width = 0;
  double edgeAlpha = 1;
  bool over = false;
};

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
// Yellow in dark ink, as over abay's head; blue ringed in white, as over the banker's,
// drawn at size 10.
extern const QuestionMarkLook kInkedQuestion;
extern const QuestionMarkLook kRingedQuestion;
void DrawQuestionMark(cairo_t* cr, Point at, double size, double alpha,
                      const QuestionMarkLook& look);

// A red exclamation mark in dark ink, `size` high above its middle.
void DrawExclamationMark(cairo_t* cr, Point center, double size, double alpha);
// The banker's small one, ringed in white.
void DrawSmallExclamationMark(cairo_t* cr, Point at, double alpha);

// Stars and sparkles.

// A four-pointed twinkle with straight sides; size is the half length of a point.
void DrawTwinkle(cairo_t* cr, Point center, double size, double alpha);
// How a four-pointed sparkle with curved sides looks: how narrow its waist is, in units
// of its size (the half length of a point), and how far each curve leans into the point.
struct SparkleLook {
  double waist = 0;
  double lean = 0;
  Edging edging;
};
// The banker's soft sparkle, outlined thinly over its fill, and the kill scenes' sharp
// glint, its edge under the fill.
extern const SparkleLook kSoftSparkle;
extern const SparkleLook kSharpSparkle;
void DrawSparkle(cairo_t* cr, Point at, double size, double alpha, const SparkleLook& look);

// Stars circling on a ring seen from above, as over a dazed head: five-pointed ones in
// ink, or sparkles of the given look.
struct StarRing {
  double radiusX = 0;
  double radiusY = 0;
  double size = 0;   // of each star
  double swing = 0;  // stars on the near side grow by this much, those on the far side shrink
  const SparkleLook* sparkle = nullptr;
};
// The inked stars over a dazed banker, on a ring `radius` wide.
StarRing DizzyStars(double radius);
// Three stars; `phase` in turns of the ring.
void DrawCirclingStars(cairo_t* cr, Point center, const StarRing& ring, double phase, double alpha);

// Bursts where something snaps or lands.

// Little strokes bursting out from a point, for a crack or a snap.
void DrawBurst(cairo_t* cr, Point center, double radius, double alpha);
// How the jagged eight-pointed star where a blow lands looks: how deep its notches are,
// in units of its outer radius, and whether a pale core shines in it.
struct ImpactLook {
  double notch = 0;
  Edging edging;
  bool core = false;
};
// The kill scenes' plain star and the slapstick burst with its pale core.
extern const ImpactLook kPlainImpact;
extern const ImpactLook kCoredImpact;
// `size` is the outer radius in px.
void DrawImpact(cairo_t* cr, Point at, double size, double alpha, const ImpactLook& look);

// Drops.

// How a drop looks: where its sides swell out and where the middle of its round belly
// lies, in units of its size (the belly's radius), and whether it catches a highlight.
struct DropLook {
  double shoulder = 0;
  double belly = 0;
  Edging edging;
  bool highlight = false;
};
// Light blue in dark ink with a highlight, as flung off a head; and outlined over its
// fill like the banker's props, drawn at size 2.
extern const DropLook kInkedDrop;
extern const DropLook kOutlinedDrop;
// A drop falling or flung off, tip up, 1.6 sizes above its middle.
void DrawSweatDrop(cairo_t* cr, Point at, double size, double alpha, const DropLook& look);
// A burst of droplets and a puff, `spread` px across.
void DrawSpray(cairo_t* cr, Point at, double spread, double alpha);

// Puffs.

// A flat white puff of breath: four round lobes, no edge.
void DrawWhitePuff(cairo_t* cr, Point at, double radius, double alpha);

// How a round cloud looks: lobes round a middle one on a ring seen from above, in units
// of the cloud's size; each lobe is edged.
struct PuffLook {
  int lobes = 0;
  double ringX = 0;
  double ringY = 0;
  double lobe = 0;      // a lobe's radius; in each run of three lobes
  double lobeVary = 0;  // each is this much larger than the one before
  double edge = 0;      // px beyond the lobes
  Colour edgeColour;
  Colour body;
  const Colour* light = nullptr;  // what the lobes' upper left catches, if anything
};
extern const PuffLook kSmokePuff;
extern const PuffLook kDustPuff;
// The cloud fades as a whole; `size` is about its radius.
void DrawPuff(cairo_t* cr, Point at, double size, double alpha, const PuffLook& look);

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
// How the arcs either side of something that rings or shakes look: two rings `spacing`
// apart, each arc reaching `halfAngle` either side of the horizontal, drawn in ink over
// a halo; the outer ring is fainter by `outerFade`.
struct RingingLook {
  double spacing = 0;
  double halfAngle = 0;
  double outerFade = 0;
  Colour halo;
  double haloWidth = 0;
  double haloAlpha = 0;
  Colour ink;
  double inkWidth = 0;
};
// A buzzing phone's dark arcs, and a struck pan's golden ones.
extern const RingingLook kBuzzArcs;
extern const RingingLook kClangArcs;
// `radius` is the inner ring's.
void DrawRingingArcs(cairo_t* cr, Point at, double radius, double alpha, const RingingLook& look);

}  // namespace character_art
