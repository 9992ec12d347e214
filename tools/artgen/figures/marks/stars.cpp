// Four-pointed twinkles, sparkles and glints, and stars circling a dazed head.
#include <cmath>

#include "tools/artgen/figures/body/palette.h"
#include "tools/artgen/figures/marks/ink.h"
#include "tools/artgen/figures/marks/marks.h"

namespace character_art {

constexpr Edging kTwinkleInk{
    .fill = kTwinkle, .edge = kTwinkleEdge, .width = 1.6, .edgeAlpha = 0.8};
constexpr Edging kDizzyInk{.fill = kDizzyStar, .edge = kInkBrown, .width = 1.6};

// The outline alternates between tips and waist points 45 degrees further on, starting at the top.
// At size 10 a tip is 10 px out and the notch next to it 2.8, about 2 px across and 2 up.
void DrawTwinkle(cairo_t* cr, Point c, double size, double alpha) {
  if (alpha <= 0 || size <= 0) return;
  const double waist = 0.28 * size;
  // With the path empty, the loop's first cairo_line_to acts as a move, so no separate starting
  // point is needed.
  cairo_new_path(cr);
  for (int i = 0; i < 4; ++i) {
    const double a = kPi / 2 * i - kPi / 2;
    const double b = a + kPi / 4;
    cairo_line_to(cr, c.x + size * std::cos(a), c.y + size * std::sin(a));
    cairo_line_to(cr, c.x + waist * std::cos(b), c.y + waist * std::sin(b));
  }
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  mark_ink::FillWithEdge(cr, kTwinkleInk, alpha);
}

// A lean of 1 puts both control points of a curve in the same place: at size 10, 2 px across and 2
// up for the upper right one.
const SparkleLook kSoftSparkle{
    .waist = 0.2,
    .lean = 1,
    .edging = {.fill = kSparkle, .edge = kTwinkleEdge, .width = 0.6, .over = true}};
// A small lean pulls the control points towards the axes. At size 10 the curve's middle lies about
// 2.3 px from either axis, against 2.75 for the soft one, so this looks sharper although its
// `waist` is larger.
const SparkleLook kSharpSparkle{
    .waist = 0.22,
    .lean = 0.3,
    .edging = {.fill = kGlint, .edge = kGlintEdge, .width = 1.2, .edgeAlpha = 0.8}};

void DrawSparkle(cairo_t* cr, Point at, double size, double alpha, const SparkleLook& look) {
  if (alpha <= 0 || size <= 0) return;
  const double w = look.waist * size;
  const double v = w * look.lean;
  cairo_save(cr);
  // Four curves go from the top tip clockwise through right, bottom and left. Their control points
  // are mirror images, so a change to one must be made in all four.
  cairo_move_to(cr, at.x, at.y - size);
  cairo_curve_to(cr, at.x + v, at.y - w, at.x + w, at.y - v, at.x + size, at.y);
  cairo_curve_to(cr, at.x + w, at.y + v, at.x + v, at.y + w, at.x, at.y + size);
  cairo_curve_to(cr, at.x - v, at.y + w, at.x - w, at.y + v, at.x - size, at.y);
  cairo_curve_to(cr, at.x - w, at.y - v, at.x - v, at.y - w, at.x, at.y - size);
  cairo_close_path(cr);
  mark_ink::FillWithEdge(cr, look.edging, alpha);
  cairo_restore(cr);
}

// `sparkle` stays null, which selects the inked five-pointed stars.
StarRing DizzyStars(double radius) {
  return {.radiusX = radius, .radiusY = 0.35 * radius, .size = 3.4, .swing = 0.8};
}

void DrawCirclingStars(cairo_t* cr, Point center, const StarRing& ring, double phase,
                       double alpha) {
  if (alpha <= 0) return;
  constexpr int kStars = 3;
  for (int i = 0; i < kStars; ++i) {
    // The stars are a third of a turn apart, and a whole turn of `phase` gives the same picture
    // again, so an animation can loop.
    const double a = 2 * kPi * (phase + static_cast<double>(i) / kStars);
    const Point at{center.x + ring.radiusX * std::cos(a), center.y + ring.radiusY * std::sin(a)};
    // The sine is positive on the lower, near side. With DizzyStars the size goes from 2.6 at the
    // back to 4.2 in front.
    const double size = ring.size + ring.swing * std::sin(a);
    if (ring.sparkle != nullptr) {
      DrawSparkle(cr, at, size, alpha, *ring.sparkle);
      continue;
    }
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    StarPath(cr, at, 5, size, 0.45 * size, a - kPi / 2);
    mark_ink::FillWithEdge(cr, kDizzyInk, alpha);
    cairo_restore(cr);
  }
}

}  // namespace character_art
