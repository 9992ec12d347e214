// The props and cartoon marks of the kill scenes: a giant mallet, banknotes, shockwave
// rings, coins, a frying pan, an energy ball, soot and ash. All take frame coordinates.
#pragma once

#include <cairo.h>

#include "tools/artgen/figures/body/outline.h"

namespace character_art {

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

// A ring of pushed air travelling along the screen's x axis (`alongX`) or up it.
void DrawShockRing(cairo_t* cr, const Point& center, double radius, bool alongX, double alpha);

// A gold coin standing on its edge, turned by `turn` (0..1 a full turn), or lying flat.
void DrawCoin(cairo_t* cr, const Point& center, double radius, double turn, double alpha);
void DrawLyingCoin(cairo_t* cr, const Point& center, double radius, double alpha);

// The banker's glasses on their own, turned by `angle` (degrees clockwise); `open` 1
// shows them from the front, 0 edge-on. A banknote likewise.
void DrawGlasses(cairo_t* cr, const Point& center, double angle, double open, double alpha);
void DrawBanknote(cairo_t* cr, const Point& center, double angle, double open, double alpha);

// A white flag held at `grip`, its stick pointing along `angle` (degrees clockwise from
// the screen's x axis); `wave` ripples the cloth.
void DrawWhiteFlag(cairo_t* cr, const Point& grip, double angle, double wave);

// A black frying pan held at `grip`, its handle pointing back along `angle` (degrees,
// clockwise from the screen's x axis towards the pan); `open` 1 shows the pan's face,
// 0 shows it edge-on.
void DrawFryingPan(cairo_t* cr, const Point& grip, double angle, double open);

// A crackling ball of blue light; `phase` turns its sparks from frame to frame.
void DrawEnergyBall(cairo_t* cr, const Point& center, double radius, double phase, double alpha);
// A white flash with rays.
void DrawFlash(cairo_t* cr, const Point& center, double radius, double alpha);

// Paints over everything drawn so far in the current group, keeping its shape: soot.
void TintDrawn(cairo_t* cr, const Colour& color, double amount);
// Gives everything drawn so far in the current group another colour, keeping its
// shading: a figure turning to gold.
void RecolourDrawn(cairo_t* cr, const Colour& color, double amount);
// A grey heap of ash and loose grains blown along by the wind.
void DrawAshHeap(cairo_t* cr, const Point& base, double width, double height, double alpha);
void DrawAshGrain(cairo_t* cr, const Point& center, double size, double alpha);

// A jagged star where a blow lands.
void DrawImpactStar(cairo_t* cr, const Point& center, double radius, double alpha);
// Curved lines around something that rings or shakes, on both sides of `center`.
void DrawRingingArcs(cairo_t* cr, const Point& center, double radius, double alpha);
// Short motion lines trailing behind a moving point, against its direction (dx, dy).
void DrawTrailLines(cairo_t* cr, const Point& head, double dx, double dy, double length,
                    double alpha);

}  // namespace character_art
