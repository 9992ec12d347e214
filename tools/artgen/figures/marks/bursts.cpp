// Bursts where something snaps or a blow lands.
#include <cmath>

#include "tools/artgen/figures/body/palette.h"
#include "tools/artgen/figures/marks/ink.h"
#include "tools/artgen/figures/marks/marks.h"

namespace character_art {

// Eight strokes, 45 degrees apart, start at 0.45 of the radius and reach alternately the full
// radius and 0.75 of it. For radius 10 they run from 4.5 to 10 or 7.5.
void DrawBurst(cairo_t* cr, Point c, double radius, double alpha) {
  if (alpha <= 0) return;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 8; ++i) {
    const double a = kPi / 4 * i + 0.2;
    const double reach = i % 2 == 0 ? radius : 0.75 * radius;
    cairo_move_to(cr, c.x + 0.45 * radius * std::cos(a), c.y + 0.45 * radius * std::sin(a));
    cairo_line_to(cr, c.x + reach * std::cos(a), c.y + reach * std::sin(a));
  }
  cairo_set_line_width(cr, 2.8);
  SetColour(cr, kInkWarm, 0.85 * alpha);
  // The path is kept for a second, narrower stroke. White at 1.3 over dark at 2.8 leaves a rim of
  // 0.75 px on each side.
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 1.3);
  SetColour(cr, kWhite, alpha);
  cairo_stroke(cr);
}

const ImpactLook kPlainImpact{.notch = 0.45,
                              .edging = {.fill = kImpactStar, .edge = kImpactEdge, .width = 1.5}};
const ImpactLook kCoredImpact{
    .notch = 0.55, .edging = {.fill = kBurst, .edge = kInkBrown, .width = 2}, .core = true};

// `notch` scales with the size: at size 10 the plain look passes radii 10 and 4.5, the cored one
// 10 and 5.5. Shrinking effects may count down to zero or below, where nothing is drawn.
void DrawImpact(cairo_t* cr, Point at, double size, double alpha, const ImpactLook& look) {
  if (alpha <= 0 || size <= 0) return;
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  StarPath(cr, at, 8, size, look.notch * size, 0.2);
  mark_ink::FillWithEdge(cr, look.edging, alpha);
  // The core goes on last, over fill and edge, and its different angle keeps its points out of
  // line with the outer star's.
  if (look.core) {
    StarPath(cr, at, 8, 0.62 * size, 0.34 * size, 0.4);
    SetColour(cr, kWarmWhite, alpha);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

}  // namespace character_art
