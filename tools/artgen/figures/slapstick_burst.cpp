// Impact bursts and smoke puffs.
#include <cmath>

#include "tools/artgen/figures/palette.h"
#include "tools/artgen/figures/slapstick_props.h"
#include "tools/artgen/figures/timing.h"

namespace character_art::slapstick {
namespace {}  // namespace

// The 2 px outline is stroked first and the fill then covers its inner half, leaving about 1 px of
// ink outside the star. The pale inner star is turned 0.2 radians further, so its tips do not line
// up with the outer ones.
void DrawImpactBurst(cairo_t* cr, Point at, double size, double alpha) {
  if (alpha <= 0 || size <= 0) return;
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  StarPath(cr, at, 8, size, 0.55 * size, 0.2);
  SetColour(cr, kInkBrown, alpha);
  cairo_set_line_width(cr, 2);
  cairo_stroke_preserve(cr);
  SetColour(cr, kBurst, alpha);
  cairo_fill(cr);
  StarPath(cr, at, 8, 0.62 * size, 0.34 * size, 0.4);
  SetColour(cr, kWarmWhite, alpha);
  cairo_fill(cr);
  cairo_restore(cr);
}

void DrawSmokePuff(cairo_t* cr, Point center, double size, double alpha) {
  if (alpha <= 0 || size <= 0) return;
  // Seven lobes round a middle one; drawn as one group so that they fade as one cloud.
  constexpr int kLobes = 7;
  cairo_push_group(cr);
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i <= kLobes; ++i) {
      const double a = 2 * kPi * i / kLobes + 0.4;
      // The last index is the middle lobe, which sits at the centre. For size 10 the outer lobes
      // have radii 4.2, 4.8 and 5.4 in turn, and the middle one has 6.
      const double ring = i == kLobes ? 0 : 0.55 * size;
      const double r = (i == kLobes ? 0.6 : 0.42 + 0.06 * (i % 3)) * size;
      const double x = center.x + ring * std::cos(a);
      const double y = center.y + 0.75 * ring * std::sin(a);
      if (pass == 0) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, r + 1.2, 0, 2 * kPi);
      } else {
        cairo_new_sub_path(cr);
        // A smaller disc moved up and left leaves a crescent of the shade colour showing at the
        // lower right of the lobe.
        cairo_arc(cr, x - 0.2 * r, y - 0.2 * r, 0.8 * r, 0, 2 * kPi);
      }
    }
    if (pass == 0) {
      SetColour(cr, kSmokeEdge);
      cairo_fill_preserve(cr);
      cairo_new_path(cr);
      // These are the same lobes without the 1.2 px rim. The formulas repeat those above, so a
      // change to placement or radius must be made in both places.
      for (int i = 0; i <= kLobes; ++i) {
        const double a = 2 * kPi * i / kLobes + 0.4;
        const double ring = i == kLobes ? 0 : 0.55 * size;
        const double r = (i == kLobes ? 0.6 : 0.42 + 0.06 * (i % 3)) * size;
        cairo_new_sub_path(cr);
        cairo_arc(cr, center.x + ring * std::cos(a), center.y + 0.75 * ring * std::sin(a), r, 0,
                  2 * kPi);
      }
      SetColour(cr, kSmokeShade);
      cairo_fill(cr);
    } else {
      SetColour(cr, kSmoke);
      cairo_fill(cr);
    }
  }
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
}

// Phase counts whole turns. The stars are evenly spaced, so a third of a turn brings each to its
// neighbour's place and the picture repeats.
void DrawDizzyStars(cairo_t* cr, Point center, double radius, double phase, double alpha) {
  if (alpha <= 0) return;
  constexpr int kStars = 3;
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (int i = 0; i < kStars; ++i) {
    const double a = 2 * kPi * (phase + static_cast<double>(i) / kStars);
    // The ring is seen from above: an ellipse; stars on its far side are a little smaller.
    const Point at{center.x + radius * std::cos(a), center.y + 0.35 * radius * std::sin(a)};
    const double size = 3.4 + 0.8 * std::sin(a);
    StarPath(cr, at, 5, size, 0.45 * size, a - kPi / 2);
    SetColour(cr, kInkBrown, alpha);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke_preserve(cr);
    SetColour(cr, kDizzyStar, alpha);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// Angles are in degrees. Each further arc lies 2.5 px inside the last, starts 15% of the sweep
// later, and is thinner and fainter, while all end at the same angle. With radius 4 the second arc
// has radius 1.5 and the third is dropped.
void DrawSwoosh(cairo_t* cr, Point center, double radius, double from, double to, double alpha) {
  if (alpha <= 0 || radius <= 0) return;
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const double a0 = from * kPi / 180;
  const double a1 = to * kPi / 180;
  for (int i = 0; i < 3; ++i) {
    const double r = radius - 2.5 * i;
    if (r <= 0) break;
    cairo_new_path(cr);
    if (a1 >= a0) {
      cairo_arc(cr, center.x, center.y, r, a0 + 0.15 * i * (a1 - a0), a1);
    } else {
      // cairo_arc would add full turns to an end angle below the start, so a sweep from 90 to 0
      // would go 270 degrees the other way round.
      cairo_arc_negative(cr, center.x, center.y, r, a0 + 0.15 * i * (a1 - a0), a1);
    }
    SetColour(cr, kWhite, alpha * (0.9 - 0.25 * i));
    cairo_set_line_width(cr, 2.2 - 0.5 * i);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void DrawWhirl(cairo_t* cr, Point center, double radius, double phase, double alpha,
               bool nearHalf) {
  // A zero radius would also make the scale below singular, which puts the cairo context into an
  // error state.
  if (alpha <= 0 || radius <= 0) return;
  constexpr int kLines = 4;
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < kLines; ++i) {
    // Rings at several heights, each an ellipse seen from slightly above.
    const double y = center.y + 14 - 10.0 * i;
    // The lowest ring is the widest: for radius 10 the radii going up are 10, 9, 8 and 7.
    const double r = radius * (1 - 0.1 * i);
    const double start = 2 * kPi * (phase + 0.27 * i);
    cairo_save(cr);
    cairo_translate(cr, center.x, y);
    cairo_scale(cr, r, 0.3 * r);
    cairo_new_path(cr);
    // The near half of an ellipse runs through the bottom (angles 0..pi on screen).
    const double a0 = nearHalf ? 0.1 : kPi + 0.1;
    // The arc length swings between 55% and 100% of the half ring as phase advances, and each
    // ring's offset keeps them out of step.
    const double sweep = (kPi - 0.2) * (0.55 + 0.45 * std::sin(start) * std::sin(start));
    cairo_arc(cr, 0, 0, 1, a0 + std::fmod(start, 0.5), a0 + std::fmod(start, 0.5) + sweep);
    // The path keeps its ellipse shape after the restore, while the line width is no longer
    // scaled, so the stroke is evenly 1.8 wide.
    cairo_restore(cr);
    SetColour(cr, kWhite, alpha * (nearHalf ? 0.85 : 0.55));
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

}  // namespace character_art::slapstick
