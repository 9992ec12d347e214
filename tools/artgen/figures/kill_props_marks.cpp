// Cartoon marks of the kill scenes: dust puffs, glints, impact stars, ringing lines and
// speed lines. Each has a dark edge so that it reads on the light floor.
#include <cmath>

#include "tools/artgen/figures/kill_props.h"
#include "tools/artgen/figures/palette.h"
#include "tools/artgen/figures/timing.h"

namespace character_art {
namespace {

// Draws the marks as plain cairo paths, each function taking a place, a size and a strength and
// drawing nothing once the strength reaches zero. The puff overlaps many circles and so fades as a
// group, while the others put `alpha` straight into their colours. Where a mark has an edge, the
// wider dark shape goes down first and the light one covers its middle.
void AddCircle(cairo_t* cr, double x, double y, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
}

}  // namespace

void DrawDustPuff(cairo_t* cr, const Point& c, double radius, double alpha) {
  if (alpha <= 0 || radius <= 0) return;
  // Five lobes around a middle one, drawn as one shape so that the fade is even.
  auto lobes = [&](double grow) {
    // With radius 10 the middle circle is 6 and the lobes are 4.5, set 5.5 out sideways but only
    // 4.5 up and down, which flattens the puff a little.
    AddCircle(cr, c.x, c.y, 0.6 * radius + grow);
    for (int i = 0; i < 5; ++i) {
      const double a = 2 * kPi * i / 5 + 0.4;
      AddCircle(cr, c.x + 0.55 * radius * std::cos(a), c.y + 0.45 * radius * std::sin(a),
                0.45 * radius + grow);
    }
  };
  cairo_push_group(cr);
  // Overlapping circles must add up to one solid shape; the even-odd rule would cut holes where
  // they cross.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  lobes(1.0);
  SetColour(cr, kDustEdge);
  cairo_fill(cr);
  lobes(0);
  SetColour(cr, kDust);
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
}

void DrawGlint(cairo_t* cr, const Point& c, double size, double alpha) {
  if (alpha <= 0 || size <= 0) return;
  // The control points sit close to the centre, so the sides curve inwards between four sharp
  // tips: size 10 gives w 2.2.
  const double w = 0.22 * size;
  cairo_move_to(cr, c.x, c.y - size);
  cairo_curve_to(cr, c.x + w * 0.3, c.y - w, c.x + w, c.y - w * 0.3, c.x + size, c.y);
  cairo_curve_to(cr, c.x + w, c.y + w * 0.3, c.x + w * 0.3, c.y + w, c.x, c.y + size);
  cairo_curve_to(cr, c.x - w * 0.3, c.y + w, c.x - w, c.y + w * 0.3, c.x - size, c.y);
  cairo_curve_to(cr, c.x - w, c.y - w * 0.3, c.x - w * 0.3, c.y - w, c.x, c.y - size);
  cairo_close_path(cr);
  SetColour(cr, kGlintEdge, 0.8 * alpha);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke_preserve(cr);
  SetColour(cr, kGlint, alpha);
  cairo_fill(cr);
}

void DrawImpactStar(cairo_t* cr, const Point& c, double radius, double alpha) {
  if (alpha <= 0 || radius <= 0) return;
  StarPath(cr, c, 8, radius, 0.45 * radius, 0.2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 1.5);
  SetColour(cr, kImpactEdge, alpha);
  cairo_stroke_preserve(cr);
  SetColour(cr, kImpactStar, alpha);
  cairo_fill(cr);
}

void DrawRingingArcs(cairo_t* cr, const Point& c, double radius, double alpha) {
  if (alpha <= 0) return;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int ring = 0; ring < 2; ++ring) {
    const double r = radius + 4.5 * ring;
    // Angle 0 is the right side and kPi the left; 0.55 radians each way makes an arc of about 63
    // degrees.
    for (double side : {0.0, kPi}) {
      cairo_new_path(cr);
      cairo_arc(cr, c.x, c.y, r, side - 0.55, side + 0.55);
      cairo_set_line_width(cr, 3.2);
      SetColour(cr, kInkGrey, 0.55 * alpha);
      cairo_stroke_preserve(cr);
      cairo_set_line_width(cr, 1.5);
      SetColour(cr, kGoldShine, alpha);
      cairo_stroke(cr);
    }
  }
}

void DrawTrailLines(cairo_t* cr, const Point& head, double dx, double dy, double length,
                    double alpha) {
  // Only the direction of (dx, dy) counts, since it is scaled to length one: (3, 4) becomes (0.6,
  // 0.8). A zero direction draws nothing.
  const double norm = std::hypot(dx, dy);
  if (alpha <= 0 || norm <= 0) return;
  const double ux = dx / norm;
  const double uy = dy / norm;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = -1; i <= 1; ++i) {
    const double across = 5.0 * i;
    // The outer lines start further back and are shorter. For a head at (50, 50) moving right with
    // length 20, the middle line runs from x 48 to 28, the outer ones from 45 to 31 at y 45 and
    // 55.
    const double start = 2 + 3 * std::abs(i);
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

}  // namespace character_art
