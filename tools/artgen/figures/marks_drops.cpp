// Sweat drops and a spray of droplets.
#include <cmath>

#include "tools/artgen/figures/banker_idle_ink.h"
#include "tools/artgen/figures/mark_ink.h"
#include "tools/artgen/figures/marks.h"
#include "tools/artgen/figures/palette.h"

namespace character_art {

// The outline goes from the tip down the right side, round the belly and back up the left. At size
// 10 it reaches from 16 px above `c` to 12.5 below.
void DrawSweatDrop(cairo_t* cr, Point c, double size, double alpha) {
  if (alpha <= 0) return;
  cairo_new_path(cr);
  cairo_move_to(cr, c.x, c.y - 1.6 * size);
  cairo_curve_to(cr, c.x + 0.6 * size, c.y - 0.6 * size, c.x + size, c.y, c.x + size,
                 c.y + 0.25 * size);
  // With y pointing down, angles 0 to pi pass through the bottom. The arc begins where the right
  // side ended, so the outline has no step.
  cairo_arc(cr, c.x, c.y + 0.25 * size, size, 0, kPi);
  cairo_curve_to(cr, c.x - size, c.y, c.x - 0.6 * size, c.y - 0.6 * size, c.x, c.y - 1.6 * size);
  cairo_close_path(cr);
  mark_ink::InkAndFill(cr, kAbaySweat, alpha, 1.2);
  cairo_arc(cr, c.x - 0.35 * size, c.y + 0.05 * size, 0.3 * size, 0, 2 * kPi);
  SetColour(cr, kWhite, alpha);
  cairo_fill(cr);
}

// The same outline in fixed px, as at size 2: the tip is 3.2 above `at`, the bottom 3 below. It
// takes no alpha.
void DrawSmallSweatDrop(cairo_t* cr, Point at) {
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_move_to(cr, 0, -3.2);
  cairo_curve_to(cr, 1.2, -1, 2, 0, 2, 1);
  cairo_arc(cr, 0, 1, 2, 0, kPi);
  cairo_curve_to(cr, -2, 0, -1.2, -1, 0, -3.2);
  cairo_close_path(cr);
  idle_ink::Ink(cr, kBankerSweat, 0.8);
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
    // Every other droplet flies only three quarters as far. Nine is odd, so the first and last,
    // which are neighbours, both go the full way.
    const double reach = i % 2 == 0 ? 1.0 : 0.75;
    cairo_new_sub_path(cr);
    cairo_arc(cr, at.x + spread * reach * std::cos(a), at.y + 0.8 * spread * reach * std::sin(a),
              1.1, 0, 2 * kPi);
  }
  // The droplets go on after the puff and so lie over it.
  SetColour(cr, kSpray, alpha);
  cairo_fill_preserve(cr);
  SetColour(cr, kSprayEdge, 0.8 * alpha);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace character_art
