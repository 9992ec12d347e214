/*
 * Sets up the shared geometry and easing of a kill scene. The stands fix which way each figure
 * faces, and fixed offsets carry points between the two frames. Scenes turn keyed numbers into
 * shifts and steps, and StagedPoint applies the resulting staging to single points.
 */
#include "tools/artgen/figures/kills/staging.h"

#include <cmath>

#include "tools/artgen/figures/body/timing.h"
#include "tools/artgen/figures/moves/moves.h"

namespace character_art {

Pose AbayStand(bool up) {
  return StandPose(Kind::kAbay, up ? kFacingUp : kFacingLeft);
}

Pose VictimStand(bool facingRight) {
  return StandPose(Kind::kBanker, facingRight ? kFacingRight : kFacingDown);
}

Point TowardsVictim(double px, bool up) {
  return up ? Point{0, -px} : Point{-px, 0};
}

Point VictimToAbay(const Point& p, bool up) {
  return up ? Point{p.x, p.y - kVictimAbove} : Point{p.x - kVictimLeftOf, p.y};
}

Point AbayToVictim(const Point& p, bool up) {
  return up ? Point{p.x, p.y + kVictimAbove} : Point{p.x + kVictimLeftOf, p.y};
}

// The rectangle ends where abay's frame begins, at y = 25 facing up or x = 43 facing left. The
// clip narrows the current one and lasts until the caller restores the context.
void ClipOutAbayPicture(cairo_t* cr, bool up) {
  constexpr double kFar = 1000;
  if (up) {
    cairo_rectangle(cr, -kFar, -kFar, 2 * kFar, kFar + kVictimAbove);
  } else {
    cairo_rectangle(cr, -kFar, -kFar, kFar + kVictimLeftOf, 2 * kFar);
  }
  cairo_clip(cr);
}

// Squash comes before the turn, and the shift after it, so the shift stays along the picture's
// axes. Turned by 90 without squash, a point 10 px above the pivot lands 10 px to its right.
Point StagedPoint(const Staging& s, Point p) {
  const double a = s.rotation * kPi / 180;
  const double x = p.x - s.pivotX;
  const double y = (p.y - s.pivotY) * s.squash;
  return {s.pivotX + s.shiftX + x * std::cos(a) - y * std::sin(a),
          s.pivotY + s.shiftY + x * std::sin(a) + y * std::cos(a)};
}

double ValueAt(std::span<const ValueKey> keys, double frame) {
  if (keys.empty()) return 0;
  const KeySpan span = SpanOfKeys(keys, frame);
  // With one key on both sides there is nothing to blend.
  if (span.before == span.after) return keys[span.before].value;
  const ValueKey& a = keys[span.before];
  const ValueKey& b = keys[span.after];
  const double t = span.t;
  return a.value + (b.value - a.value) * t * t * (3 - 2 * t);
}

}  // namespace character_art
