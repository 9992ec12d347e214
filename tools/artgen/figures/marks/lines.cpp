// Lines of motion and sound.
#include <cmath>

#include "tools/artgen/figures/body/palette.h"
#include "tools/artgen/figures/marks/marks.h"

namespace character_art {
namespace {

// Strokes the current path in dark ink inside a light halo.
void StrokeMark(cairo_t* cr, double alpha, double width) {
  // Cap, width and colour stay changed on the context after this, so DrawSpeedFan wraps the call
  // in a save and restore.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColour(cr, kSoftWhite, 0.9 * alpha);
  // The halo is 1.4 px wider than the ink, so 0.7 px of it shows on either side. The path is
  // preserved here because the ink pass strokes it again.
  cairo_set_line_width(cr, width + 1.4);
  cairo_stroke_preserve(cr);
  SetColour(cr, kMarkInk, alpha);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

}  // namespace

// The strokes run along (dx, dy), not against it, and the vector's length sets theirs. For (10, 0)
// the middle one goes from 2.5 to 12.5 px right of `from`, the outer two from 2.5 to 9.5, lying
// 3.2 px above and below. Nothing is saved or cleared here, so the current path should be empty on
// entry.
void DrawSpeedLines(cairo_t* cr, Point from, double dx, double dy, double alpha) {
  if (alpha <= 0) return;
  const double length = std::hypot(dx, dy);
  // A zero vector has no direction, and the unit normal below divides by its length.
  if (length <= 0) return;
  const double nx = -dy / length;
  const double ny = dx / length;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = -1; i <= 1; ++i) {
    const double off = 3.2 * i;
    const double shrink = i == 0 ? 1.0 : 0.7;
    const double x0 = from.x + nx * off + dx * 0.25;
    const double y0 = from.y + ny * off + dy * 0.25;
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x0 + dx * shrink, y0 + dy * shrink);
  }
  // All three strokes are in one path, inked first at 2.6 px and then in white at 1.4, which
  // leaves a faint 0.6 px rim on both sides.
  cairo_set_line_width(cr, 2.6);
  SetColour(cr, kInkWarm, 0.35 * alpha);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 1.4);
  SetColour(cr, kWhite, 0.95 * alpha);
  cairo_stroke(cr);
}

// Here (dx, dy) gives only the direction; `length` sets the size in px. Heading right with length
// 10, the middle line runs from 2 to 12 px behind the head and the outer ones from 5 to 12.
void DrawTrailLines(cairo_t* cr, const Point& head, double dx, double dy, double length,
                    double alpha) {
  const double norm = std::hypot(dx, dy);
  if (alpha <= 0 || norm <= 0) return;
  const double ux = dx / norm;
  const double uy = dy / norm;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = -1; i <= 1; ++i) {
    const double across = 5.0 * i;
    const double start = 2 + 3 * std::abs(i);
    // (-uy, ux) is the unit normal, so `across` moves a line sideways while `start` moves it back
    // from the head.
    const double x0 = head.x - ux * start - uy * across;
    const double y0 = head.y - uy * start + ux * across;
    const double l = length * (i == 0 ? 1 : 0.7);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x0 - ux * l, y0 - uy * l);
  }
  cairo_set_line_width(cr, 1.4);
  SetColour(cr, kWhite, 0.85 * alpha);
  cairo_stroke(cr);
}

void DrawSpeedFan(cairo_t* cr, Point at, double angle, double spread, double length, double alpha) {
  if (alpha <= 0) return;
  cairo_save(cr);
  for (int i = -1; i <= 1; ++i) {
    const double a = angle + spread * i;
    // Starting 2.5 px out keeps the three lines from running together at the point. `length`
    // counts from there, not from `at`.
    const double inner = 2.5;
    cairo_move_to(cr, at.x + inner * std::cos(a), at.y + inner * std::sin(a));
    cairo_line_to(cr, at.x + (inner + length) * std::cos(a), at.y + (inner + length) * std::sin(a));
  }
  StrokeMark(cr, alpha, 1.0);
  cairo_restore(cr);
}

// Draws up to three nested arcs, each 2.5 px further in, thinner and fainter than the last. The
// sign of `to` - `from` sets the direction.
void DrawSwoosh(cairo_t* cr, Point center, double radius, double from, double to, double alpha) {
  if (alpha <= 0 || radius <= 0) return;
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const double a0 = from * kPi / 180;
  const double a1 = to * kPi / 180;
  for (int i = 0; i < 3; ++i) {
    const double r = radius - 2.5 * i;
    // A small radius gets fewer arcs: at 4 px the radii are 4 and 1.5, and the third would be -1.
    if (r <= 0) break;
    cairo_new_path(cr);
    // cairo_arc adds whole turns to the end angle until it is past the start, so a falling range
    // would be drawn the long way round without cairo_arc_negative.
    if (a1 >= a0) {
      // Inner arcs start later but end at the same angle: from 0 to 90 degrees they start at 0,
      // 13.5 and 27. This makes the trail taper at its tail.
      cairo_arc(cr, center.x, center.y, r, a0 + 0.15 * i * (a1 - a0), a1);
    } else {
      cairo_arc_negative(cr, center.x, center.y, r, a0 + 0.15 * i * (a1 - a0), a1);
    }
    SetColour(cr, kWhite, alpha * (0.9 - 0.25 * i));
    cairo_set_line_width(cr, 2.2 - 0.5 * i);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// One call draws one half, so a full ring takes two calls with the same `phase`, which counts in
// turns.
void DrawWhirl(cairo_t* cr, Point center, double radius, double phase, double alpha,
               bool nearHalf) {
  if (alpha <= 0 || radius <= 0) return;
  constexpr int kLines = 4;
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < kLines; ++i) {
    // Rings at several heights, each an ellipse seen from slightly above.
    const double y = center.y + 14 - 10.0 * i;
    // The rings sit 14 and 4 px below the centre, then 6 and 16 above it, narrowing by a tenth of
    // `radius` at each step.
    const double r = radius * (1 - 0.1 * i);
    const double start = 2 * kPi * (phase + 0.27 * i);
    cairo_save(cr);
    cairo_translate(cr, center.x, y);
    cairo_scale(cr, r, 0.3 * r);
    cairo_new_path(cr);
    // The near half of an ellipse runs through the bottom (angles 0..pi on screen).
    const double a0 = nearHalf ? 0.1 : kPi + 0.1;
    // The squared sine keeps the sweep between 55% and 100% of just under half a turn, so a line
    // stretches and shrinks as `phase` moves. At phase 0 the lowest line sweeps about 1.62
    // radians.
    const double sweep = (kPi - 0.2) * (0.55 + 0.45 * std::sin(start) * std::sin(start));
    cairo_arc(cr, 0, 0, 1, a0 + std::fmod(start, 0.5), a0 + std::fmod(start, 0.5) + sweep);
    // The path keeps its shape when the scale is undone. Stroking only afterwards gives a pen of
    // even width; under the scale it would be squashed like the ellipse.
    cairo_restore(cr);
    SetColour(cr, kWhite, alpha * (nearHalf ? 0.85 : 0.55));
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

const RingingLook kBuzzArcs{.spacing = 3,
                            .halfAngle = 0.6,
                            .outerFade = 0.25,
                            .halo = kSoftWhite,
                            .haloWidth = 2.4,
                            .haloAlpha = 0.9,
                            .ink = kMarkInk,
                            .inkWidth = 1};
// With `outerFade` left at 0, both rings are equally strong, where the buzz's outer ring has 75%
// of the inner one's alpha.
const RingingLook kClangArcs{.spacing = 4.5,
                             .halfAngle = 0.55,
                             .halo = kInkGrey,
                             .haloWidth = 3.2,
                             .haloAlpha = 0.55,
                             .ink = kGoldShine,
                             .inkWidth = 1.5};

void DrawRingingArcs(cairo_t* cr, Point at, double radius, double alpha, const RingingLook& look) {
  if (alpha <= 0) return;
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int ring = 0; ring < 2; ++ring) {
    const double r = radius + look.spacing * ring;
    const double ringAlpha = alpha * (1 - look.outerFade * ring);
    // Side 0 is the arc on the right, side pi its mirror on the left.
    for (double side : {0.0, kPi}) {
      // Clears any path left by the caller, which cairo_arc would otherwise join to the arc with a
      // straight line.
      cairo_new_path(cr);
      cairo_arc(cr, at.x, at.y, r, side - look.halfAngle, side + look.halfAngle);
      cairo_set_line_width(cr, look.haloWidth);
      SetColour(cr, look.halo, look.haloAlpha * ringAlpha);
      cairo_stroke_preserve(cr);
      cairo_set_line_width(cr, look.inkWidth);
      SetColour(cr, look.ink, ringAlpha);
      cairo_stroke(cr);
    }
  }
  cairo_restore(cr);
}

}  // namespace character_art
