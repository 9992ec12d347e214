// What kill scenes 6 to 10 share: where the victim stands from the hero, and the props
// and cartoon marks they draw (shockwave rings, coins, a frying pan, an energy ball,
// soot and ash, puffs and sparkles).
#pragma once

#include <cairo.h>

#include <span>

#include "tools/artgen/figures/paint.h"

namespace character_art {

// Facing up the victim's frame lies 25 px above the hero's; facing left, 43 px to its
// left. `up` is the facing of the attack (a death facing down answers an attack facing up).
Point VictimToHero(const Point& p, bool up);
Point HeroToVictim(const Point& p, bool up);

// Something both pictures draw at the same place in the room, such as a flash, is drawn
// in the victim's picture only where the hero's picture does not cover it: the hero is
// drawn over the victim, and a see-through effect drawn twice would show a seam.
void ClipOutHeroPicture(cairo_t* cr, bool up);

// The first half of an attack is drawn; from there on the family repeats its frame 1.
inline int AttackDrawnFrames(int count) {
  return count / 2;
}

// One key of a keyframed number, such as how far the figure is shifted.
struct ValueKey {
  double frame;
  double value;
};

// The value at a frame, eased in and out between keys like the poses of PoseAt.
double ValueAt(std::span<const ValueKey> keys, double frame);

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
void TintDrawn(cairo_t* cr, const Rgb& color, double amount);
// Gives everything drawn so far in the current group another colour, keeping its
// shading: a figure turning to gold.
void RecolourDrawn(cairo_t* cr, const Rgb& color, double amount);
// A grey heap of ash and loose grains blown along by the wind.
void DrawAshHeap(cairo_t* cr, const Point& base, double width, double height, double alpha);
void DrawAshGrain(cairo_t* cr, const Point& center, double size, double alpha);

// A round cloud of dust.
void DrawPuff(cairo_t* cr, const Point& center, double radius, double alpha);
// A four-pointed glint.
void DrawSparkle(cairo_t* cr, const Point& center, double size, double alpha);
// A jagged star where a blow lands.
void DrawImpactStar(cairo_t* cr, const Point& center, double radius, double alpha);
// Curved lines around something that rings or shakes, on both sides of `center`.
void DrawRingingArcs(cairo_t* cr, const Point& center, double radius, double alpha);
// Short motion lines trailing behind a moving point, against its direction (dx, dy).
void DrawSpeedLines(cairo_t* cr, const Point& head, double dx, double dy, double length,
                    double alpha);

}  // namespace character_art
