// How the later kill scenes stage the pair: where the victim stands from abay, what
// the victim's picture leaves to abay's, and keyframed numbers.
#pragma once

#include <cairo.h>

#include <span>

#include "tools/artgen/figures/body/outline.h"

namespace character_art {

// Facing up the victim's frame lies 25 px above abay's; facing left, 43 px to its
// left. `up` is the facing of the attack (a death facing down answers an attack facing up).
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

// One key of a keyframed number, such as how far the figure is shifted.
struct ValueKey {
  double frame;
  double value;
};

// The value at a frame, eased in and out between keys like the poses of PoseAt.
double ValueAt(std::span<const ValueKey> keys, double frame);

}  // namespace character_art
