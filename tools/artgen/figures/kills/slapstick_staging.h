// Helpers the kill scenes share for placing effects on a staged figure.
#pragma once

#include <cmath>

#include "tools/artgen/figures/body/figure.h"
#include "tools/artgen/figures/body/shot.h"
#include "tools/artgen/figures/body/timing.h"

namespace character_art::slapstick {

// Where a point of the unstaged figure ends up once the staging has moved, turned and
// squashed the figure, so that frame-level effects can follow a falling body.
inline Point StagedPoint(const Staging& s, Point p) {
  const double a = s.rotation * kPi / 180;
  const double x = p.x - s.pivotX;
  const double y = (p.y - s.pivotY) * s.squash;
  return {s.pivotX + s.shiftX + x * std::cos(a) - y * std::sin(a),
          s.pivotY + s.shiftY + x * std::sin(a) + y * std::cos(a)};
}

// The projected centre of the figure's head and of its hand.
inline Point HeadOf(const Figure& f) {
  return f.Project(f.headCenter());
}
inline Point HandOf(const Figure& f, bool left) {
  return f.Project(f.arm(left).end);
}

// Eased 0..1 between two frames: slow out of the start, slow into the end.
inline double Ease(double frame, double from, double to) {
  const double t = Ramp(frame, from, to);
  return t * t * (3 - 2 * t);
}

}  // namespace character_art::slapstick
