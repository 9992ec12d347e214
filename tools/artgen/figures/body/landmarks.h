// Where props and marks hang on a posed figure: screen points of its hands, feet and
// head, and the lie of its forearms.
#pragma once

#include "tools/artgen/figures/body/figure.h"
#include "tools/artgen/figures/body/outline.h"

namespace character_art {

Point HandOf(const Figure& figure, bool left);
Point FootOf(const Figure& figure, bool left);
// The centre of the head, and the top of the skull.
Point HeadOf(const Figure& figure);
Point HeadTop(const Figure& figure);

// The screen angle of a forearm (radians, clockwise from the right, pointing from elbow
// to hand).
double ForearmAngle(const Figure& figure, bool left);
// A point part way along the forearm from the elbow (1 is the hand).
Point AlongForearm(const Figure& figure, bool left, double share);

}  // namespace character_art
