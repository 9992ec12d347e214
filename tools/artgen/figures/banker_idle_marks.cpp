/*
 * Draws small cartoon marks straight onto a cairo context at screen points given by the caller.
 * The drawing state is saved and restored around the changes, but cairo does not save the path
 * with it, so the marks finish with a fill or stroke that clears the path. Several return early
 * when the opacity or size is not positive, which lets callers pass a fading value that has
 * reached zero. The larger marks reuse the smaller ones: the spray starts from a puff and the
 * circling stars are sparkles.
 */
#include "tools/artgen/figures/banker_idle_marks.h"

#include <cmath>

#include "tools/artgen/figures/banker_idle_ink.h"
#include "tools/artgen/figures/palette.h"

namespace character_art {
namespace {

using idle_ink::Ink;

// Strokes the current path as a cartoon mark: dark ink inside a light halo, so that it
// reads on the suit as well as on the floor.
void StrokeMark(cairo_t* cr, double alpha, double width) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColour(cr, kSoftWhite, 0.9 * alpha);
  cairo_set_line_width(cr, width + 1.4);
  // Keeps the path for the dark stroke on top. The halo is 1.4 wider, so 0.7 shows on each side of
  // the ink.
  cairo_stroke_preserve(cr);
  SetColour(cr, kMarkInk, alpha);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

}  // namespace

void DrawSpeedFan(cairo_t* cr, Point at, double angle, double spread, double length, double alpha) {
  if (alpha <= 0) return;
  cairo_save(cr);
  for (int i = -1; i <= 1; ++i) {
    const double a = angle + spread * i;
    // The lines start 2.5 px out, which leaves a gap around the point: a length of 3 runs from 2.5
    // to 5.5.
    const double inner = 2.5;
    cairo_move_to(cr, at.x + inner * std::cos(a), at.y + inner * std::sin(a));
    cairo_line_to(cr, at.x + (inner + length) * std::cos(a), at.y + (inner + length) * std::sin(a));
  }
  StrokeMark(cr, alpha, 1.0);
  cairo_restore(cr);
}

void DrawRings(cairo_t* cr, Point at, double phase) {
  cairo_save(cr);
  for (int i = 0; i < 2; ++i) {
    // The radii grow from 4 and 7 at phase 0 to 6 and 9 at phase 1, so the inner ring never
    // reaches where the outer one began.
    const double r = 4 + 3 * i + 2 * phase;
    for (double side : {-1.0, 1.0}) {
      const double center = side > 0 ? 0 : kPi;
      // Without a new sub-path cairo would join the two arcs with a straight line.
      cairo_new_sub_path(cr);
      cairo_arc(cr, at.x, at.y, r, center - 0.6, center + 0.6);
    }
    // Stroked inside the loop because each ring has its own opacity, 1 and then 0.75.
    StrokeMark(cr, 1 - 0.25 * i, 1.0);
  }
  cairo_restore(cr);
}

void DrawSparkle(cairo_t* cr, Point at, double size) {
  if (size <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_move_to(cr, 0, -size);
  // Both control points sit at the same spot near the centre, which pulls the sides inwards and
  // leaves four sharp tips.
  cairo_curve_to(cr, 0.2 * size, -0.2 * size, 0.2 * size, -0.2 * size, size, 0);
  cairo_curve_to(cr, 0.2 * size, 0.2 * size, 0.2 * size, 0.2 * size, 0, size);
  cairo_curve_to(cr, -0.2 * size, 0.2 * size, -0.2 * size, 0.2 * size, -size, 0);
  cairo_curve_to(cr, -0.2 * size, -0.2 * size, -0.2 * size, -0.2 * size, 0, -size);
  cairo_close_path(cr);
  SetColour(cr, kSparkle);
  cairo_fill_preserve(cr);
  SetColour(cr, kTwinkleEdge);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void DrawWhitePuff(cairo_t* cr, Point at, double radius, double alpha) {
  if (alpha <= 0 || radius <= 0) return;
  cairo_save(cr);
  for (int i = 0; i < 4; ++i) {
    // Four overlapping circles a quarter turn apart, turned by 0.4 so that they do not line up
    // with the axes. A radius of 10 reaches about 11.5 to each side.
    const double a = kPi / 2 * i + 0.4;
    cairo_new_sub_path(cr);
    cairo_arc(cr, at.x + 0.6 * radius * std::cos(a), at.y + 0.5 * radius * std::sin(a),
              0.6 * radius, 0, 2 * kPi);
  }
  SetColour(cr, kPuffWhite, alpha);
  // One fill for all four circles, so that a translucent puff has no darker patches where they
  // overlap.
  cairo_fill(cr);
  cairo_restore(cr);
}

void DrawSmallQuestionMark(cairo_t* cr, Point at, double alpha) {
  if (alpha <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The hook runs clockwise from the left, over the top and down to the lower right, and the line
  // then brings it in to the stem.
  cairo_arc(cr, 0, -3, 2.6, kPi * 1.05, kPi * 2.35);
  cairo_line_to(cr, 0, 1.2);
  for (int pass = 0; pass < 2; ++pass) {
    SetColour(cr, pass == 0 ? kWhite : kQuestionBlue, alpha);
    cairo_set_line_width(cr, pass == 0 ? 3.2 : 1.6);
    cairo_stroke_preserve(cr);
  }
  // The strokes above kept the hook as the current path; without this the fill for the dot would
  // fill the hook as well.
  cairo_new_path(cr);
  cairo_arc(cr, 0, 4.2, 1.3, 0, 2 * kPi);
  SetColour(cr, kWhite, alpha);
  cairo_fill_preserve(cr);
  cairo_arc(cr, 0, 4.2, 0.9, 0, 2 * kPi);
  SetColour(cr, kQuestionBlue, alpha);
  cairo_fill(cr);
  cairo_restore(cr);
}

void DrawSmallExclamationMark(cairo_t* cr, Point at, double alpha) {
  if (alpha <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_move_to(cr, -1.6, -6);
  cairo_line_to(cr, 1.6, -6);
  cairo_line_to(cr, 0.6, 1.5);
  cairo_line_to(cr, -0.6, 1.5);
  cairo_close_path(cr);
  // Bar and dot share one path, so one fill and one outline serve both; the new sub-path keeps
  // them unconnected.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 4.2, 1.3, 0, 2 * kPi);
  SetColour(cr, kAlarmRed, alpha);
  cairo_fill_preserve(cr);
  SetColour(cr, kWhite, alpha);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void DrawSmallSweatDrop(cairo_t* cr, Point at) {
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_move_to(cr, 0, -3.2);
  cairo_curve_to(cr, 1.2, -1, 2, 0, 2, 1);
  // With y pointing down, 0 to pi is the lower half circle. It starts at (2, 1), just where the
  // right side ends, so the outline has no kink in position.
  cairo_arc(cr, 0, 1, 2, 0, kPi);
  cairo_curve_to(cr, -2, 0, -1.2, -1, 0, -3.2);
  cairo_close_path(cr);
  Ink(cr, kBankerSweat, 0.8);
  cairo_restore(cr);
}

void DrawSpray(cairo_t* cr, Point at, double spread, double alpha) {
  if (alpha <= 0) return;
  cairo_save(cr);
  // A burst towards the viewer: a puff at the nose, droplets flying out all round it.
  DrawWhitePuff(cr, at, 0.55 * spread, 0.9 * alpha);
  constexpr int kDroplets = 9;
  for (int i = 0; i < kDroplets; ++i) {
    const double a = 2 * kPi * i / kDroplets + 0.3;
    // Alternate droplets fly less far: with a spread of 10 they sit 10 or 7.5 px out sideways, and
    // 8 or 6 px vertically.
    const double reach = i % 2 == 0 ? 1.0 : 0.75;
    cairo_new_sub_path(cr);
    cairo_arc(cr, at.x + spread * reach * std::cos(a), at.y + 0.8 * spread * reach * std::sin(a),
              1.1, 0, 2 * kPi);
  }
  SetColour(cr, kSpray, alpha);
  cairo_fill_preserve(cr);
  SetColour(cr, kSprayEdge, 0.8 * alpha);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void DrawCirclingStars(cairo_t* cr, Point at, double phase) {
  for (int i = 0; i < 3; ++i) {
    // The phase counts whole turns, not radians, so 0 and 1 give the same picture. The stars stay
    // a third of a turn apart on a flat ellipse, as if seen from the side.
    const double a = 2 * kPi * (phase + i / 3.0);
    DrawSparkle(cr, {at.x + 9 * std::cos(a), at.y + 3 * std::sin(a)}, 2.2);
  }
}

}  // namespace character_art
