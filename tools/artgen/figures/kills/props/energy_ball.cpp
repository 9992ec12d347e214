// A ball of blue light with a white core and crackling sparks, and the flash it ends in.
#include <cmath>

#include "tools/artgen/figures/body/palette.h"
#include "tools/artgen/figures/body/timing.h"
#include "tools/artgen/figures/kills/props/props.h"

namespace character_art {

// Builds the ball from the glow inwards, then the sparks on top, all in one group so that `alpha`
// fades the finished picture.
void DrawEnergyBall(cairo_t* cr, const Point& c, double radius, double phase, double alpha) {
  if (alpha <= 0 || radius <= 0) return;
  cairo_push_group(cr);
  // Glow, body, core.
  cairo_pattern_t* glow = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, 2.1 * radius);
  AddStop(glow, 0, kEnergyGlow, 0.8);
  // The glow reaches zero alpha exactly at the circle that is filled, so it ends without a visible
  // edge.
  AddStop(glow, 1, kEnergyGlowEdge, 0);
  cairo_set_source(cr, glow);
  cairo_arc(cr, c.x, c.y, 2.1 * radius, 0, 2 * kPi);
  cairo_fill(cr);
  // The context holds its own reference to the source, so this releases just the one from the
  // create call.
  cairo_pattern_destroy(glow);
  cairo_arc(cr, c.x, c.y, radius + 0.8, 0, 2 * kPi);
  SetColour(cr, kEnergyBlue);
  cairo_fill(cr);
  // The inner point sits up and left of the centre, about 0.42 of the radius away, which puts the
  // white spot off centre like a highlight.
  cairo_pattern_t* body =
      cairo_pattern_create_radial(c.x - 0.3 * radius, c.y - 0.3 * radius, 0, c.x, c.y, radius);
  AddStop(body, 0, kWhite);
  AddStop(body, 0.45, kEnergyBody);
  AddStop(body, 1, kEnergyBodyEdge);
  cairo_set_source(cr, body);
  cairo_arc(cr, c.x, c.y, radius, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(body);
  // Sparks: short zigzags leaving the ball, in new places every frame.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (int i = 0; i < 3; ++i) {
    // Three sparks stand 120 degrees apart. Raising `phase` by 1 turns them 133.2 degrees, which
    // looks like a step of 13.2 because the sparks are alike.
    const double a = 2 * kPi * (phase * 0.37 + i / 3.0);
    const double ux = std::cos(a);
    const double uy = std::sin(a);
    const double r0 = 0.9 * radius;
    const double r1 = 1.35 * radius + 2;
    const double r2 = 1.7 * radius + 3;
    // (-uy, ux) points sideways from the spark, so the middle joint is pushed 1.8 px to one side
    // and the tip 1.2 px to the other. With radius 10 the points lie about 9, 15.5 and 20 px out.
    cairo_move_to(cr, c.x + r0 * ux, c.y + r0 * uy);
    cairo_line_to(cr, c.x + r1 * ux - 1.8 * uy, c.y + r1 * uy + 1.8 * ux);
    cairo_line_to(cr, c.x + r2 * ux + 1.2 * uy, c.y + r2 * uy - 1.2 * ux);
  }
  cairo_set_line_width(cr, 1.2);
  SetColour(cr, kEnergySpark);
  cairo_stroke(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
}

void DrawFlash(cairo_t* cr, const Point& c, double radius, double alpha) {
  if (alpha <= 0 || radius <= 0) return;
  cairo_push_group(cr);
  constexpr int kRays = 12;
  for (int i = 0; i < kRays; ++i) {
    const double a = 2 * kPi * i / kRays;
    const double r = radius * (i % 2 == 0 ? 1.0 : 0.7);
    // Each ray's foot spans 0.44 radians, about 25 of the 30 degrees between rays, so neighbours
    // stay apart.
    cairo_move_to(cr, c.x + 0.25 * radius * std::cos(a - 0.22),
                  c.y + 0.25 * radius * std::sin(a - 0.22));
    cairo_line_to(cr, c.x + r * std::cos(a), c.y + r * std::sin(a));
    cairo_line_to(cr, c.x + 0.25 * radius * std::cos(a + 0.22),
                  c.y + 0.25 * radius * std::sin(a + 0.22));
  }
  cairo_close_path(cr);
  SetColour(cr, kEnergyFlash);
  cairo_fill(cr);
  cairo_pattern_t* core = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, 0.6 * radius);
  AddStop(core, 0, kWhite, 1);
  // The core is still nearly opaque at 0.36 of the radius, which hides the ray feet at 0.25.
  AddStop(core, 0.6, kSoftWhite, 0.95);
  AddStop(core, 1, kEnergyCoreEdge, 0);
  cairo_set_source(cr, core);
  cairo_arc(cr, c.x, c.y, 0.6 * radius, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(core);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
}

}  // namespace character_art
