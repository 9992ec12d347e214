/*
 * Converts points between the two figures' frames by a fixed offset along the attack's axis, and
 * uses the same offset to limit drawing to the part of the victim's picture outside abay's.
 */
#include "tools/artgen/figures/kills/staging.h"

namespace character_art {
namespace {

constexpr double kVictimAbove = 25;
constexpr double kVictimLeftOf = 43;

}  // namespace

Point VictimToAbay(const Point& p, bool up) {
  return up ? Point{p.x, p.y - kVictimAbove} : Point{p.x - kVictimLeftOf, p.y};
}

Point AbayToVictim(const Point& p, bool up) {
  return up ? Point{p.x, p.y + kVictimAbove} : Point{p.x + kVictimLeftOf, p.y};
}

void ClipOutAbayPicture(cairo_t* cr, bool up) {
  constexpr double kFar = 1000;
  if (up) {
    cairo_rectangle(cr, -kFar, -kFar, 2 * kFar, kFar + kVictimAbove);
  } else {
    cairo_rectangle(cr, -kFar, -kFar, kFar + kVictimLeftOf, 2 * kFar);
  }
  // Clipping also consumes the path, so the rectangle does not leak into the next shape.
  cairo_clip(cr);
}

}  // namespace character_art
