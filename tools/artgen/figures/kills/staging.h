// How every kill scene stages the pair: how they stand, where the victim stands from
// abay, what the victim's picture leaves to abay's, how much of the attack is drawn,
// where a point of a staged figure ends up, and keyframed numbers.
#pragma once

#include <cairo.h>

#include <span>

#include "tools/artgen/figures/body/outline.h"
#include "tools/artgen/figures/body/shot.h"

namespace character_art {

// Facing up the victim's frame lies 25 px above abay's; facing left, 43 px to its
// left. `up` is the facing of the attack (a death facing down answers an attack facing up).
inline constexpr double kVictimAbove = 25;
inline constexpr double kVictimLeftOf = 43;

// The stands the pair start from and end on: abay facing up or left, the victim facing
// him, down or right.
Pose AbayStand(bool up);
Pose VictimStand(bool facingRight);

// A step of `px` pixels towards the victim: up the picture facing up, left facing left.
Point TowardsVictim(double px, bool up);

// A point of the victim's frame in abay's frame, and back.
Point VictimToAbay(const Point& p, bool up);
Point AbayToVictim(const Point& p, bool up);

// Something both pictures draw at the same place in the room, such as a flash, is drawn
// in the victim's picture only where abay's picture does not cover it: abay is
// drawn over the victim, and a see-through effect drawn twice would show a seam.
void ClipOutAbayPicture(cairo_t* cr, bool up);

// The first half of an attack is drawn; from there on the family repeats its frame 1.
inline int AttackDrawnFrames(int count) {
  return count / 2;
}

// Where a point of the unstaged figure ends up once the staging has moved, turned and
// squashed the figure, so that frame-level effects can follow a falling body.
Point StagedPoint(const Staging& s, Point p);

// One key of a keyframed number, such as how far the figure is shifted.
struct ValueKey {
  double frame;
  double value;
};

// The value at a frame, eased in and out between keys like the poses of PoseAt.
double ValueAt(std::span<const ValueKey> keys, double frame);

}  // namespace character_art
