// Cartoon props and effects of the kill scenes: impact bursts, dizzy stars, smoke puffs,
// the giant mallet, banknotes and whirl lines. All take frame coordinates.
#pragma once

#include <cairo.h>

#include "tools/artgen/figures/outline.h"

namespace character_art::slapstick {

// A jagged comic burst where a blow lands; `size` is its outer radius in px.
void DrawImpactBurst(cairo_t* cr, Point at, double size, double alpha);

// Little stars circling over a dazed head; `phase` in turns of the circle.
void DrawDizzyStars(cairo_t* cr, Point center, double radius, double phase, double alpha);

// A round cloud of smoke; `size` is the radius of the whole cloud.
void DrawSmokePuff(cairo_t* cr, Point center, double size, double alpha);

// The giant wooden mallet held at `grip`, its handle pointing along `angle` (degrees
// clockwise from screen right) towards the head; `scale` 1 is full size. `reach` below 1
// shortens it along the handle, for a mallet pointing into the picture.
void DrawMallet(cairo_t* cr, Point grip, double angle, double scale, double reach = 1);
// Where the middle of the mallet's head lies for the same grip, angle, scale and reach.
Point MalletHeadCenter(Point grip, double angle, double scale, double reach = 1);

// A green banknote; `flutter` 0..1 narrows it as it turns in the air, `size` 0..1 lets
// it grow into view and shrink away. It is never drawn see-through: a faint green
// could come out as the room's transparent key colour.
void DrawFlutteringBanknote(cairo_t* cr, Point center, double angle, double flutter, double size);

// Speed lines whirling round an upright axis: the far half or the near half of the ring.
void DrawWhirl(cairo_t* cr, Point center, double radius, double phase, double alpha, bool nearHalf);

// A motion trail: an arc of a circle from `from` to `to` degrees (clockwise from right).
void DrawSwoosh(cairo_t* cr, Point center, double radius, double from, double to, double alpha);

}  // namespace character_art::slapstick
