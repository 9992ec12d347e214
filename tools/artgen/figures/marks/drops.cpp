// Sweat drops and a spray of droplets.
#include <cmath>

#include "tools/artgen/figures/body/palette.h"
#include "tools/artgen/figures/marks/ink.h"
#include "tools/artgen/figures/marks/marks.h"

namespace character_art {

// `shoulder` sets how high the side curves' control points sit, and `belly` how far the round
// bottom's centre lies below the drop's position, both in units of its size.
const DropLook kInkedDrop{.shoulder = 0.6,
                          .belly = 0.25,
                          .edging = {.fill = kAbaySweat, .edge = kInkWarm, .width = 1.2},
                          .highlight = true};
const DropLook kOutlinedDrop{
    .shoulder = 0.5,
    .belly = 0.5,
    .edging = {.fill = kBankerSweat, .edge = kInkNavy, .width = 0.8, .over = true}};

// The outline runs from the tip down the right side, round the bottom and back up the left. At
// size 10 the inked look has its tip 16 above `at` and its lowest point 12.5 below.
void DrawSweatDrop(cairo_t* cr, Point at, double size, double alpha, const DropLook& look) {
  if (alpha <= 0) return;
  cairo_save(cr);
  // A path left by the caller would otherwise be filled along with the drop.
  cairo_new_path(cr);
  cairo_move_to(cr, at.x, at.y - 1.6 * size);
  cairo_curve_to(cr, at.x + 0.6 * size, at.y - look.shoulder * size, at.x + size, at.y, at.x + size,
                 at.y + look.belly * size);
  // With y pointing down, 0 to kPi passes through the bottom, joining the right curve to the left
  // one.
  cairo_arc(cr, at.x, at.y + look.belly * size, size, 0, kPi);
  cairo_curve_to(cr, at.x - size, at.y, at.x - 0.6 * size, at.y - look.shoulder * size, at.x,
                 at.y - 1.6 * size);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  mark_ink::FillWithEdge(cr, look.edging, alpha);
  if (look.highlight) {
    // The fill and edge have used up the outline, so this circle starts a path of its own.
    cairo_arc(cr, at.x - 0.35 * size, at.y + 0.05 * size, 0.3 * size, 0, 2 * kPi);
    SetColour(cr, kWhite, alpha);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

constexpr Edging kSprayInk{
    .fill = kSpray, .edge = kSprayEdge, .width = 0.6, .edgeAlpha = 0.8, .over = true};

void DrawSpray(cairo_t* cr, Point at, double spread, double alpha) {
  if (alpha <= 0) return;
  cairo_save(cr);
  // A burst towards the viewer: a puff at the nose, droplets flying out all round it.
  DrawWhitePuff(cr, at, 0.55 * spread, 0.9 * alpha);
  constexpr int kDroplets = 9;
  // The droplets stand 40 degrees apart on a ring flattened to 0.8 of its height. As nine is odd,
  // the last and the first both reach the full spread.
  for (int i = 0; i < kDroplets; ++i) {
    const double a = 2 * kPi * i / kDroplets + 0.3;
    const double reach = i % 2 == 0 ? 1.0 : 0.75;
    // Without a new sub-path, cairo_arc would draw a line from the previous droplet to this one.
    cairo_new_sub_path(cr);
    cairo_arc(cr, at.x + spread * reach * std::cos(a), at.y + 0.8 * spread * reach * std::sin(a),
              1.1, 0, 2 * kPi);
  }
  // All droplets are inked as one path, so overlapping fills do not build up when alpha is below
  // 1.
  mark_ink::FillWithEdge(cr, kSprayInk, alpha);
  cairo_restore(cr);
}

}  // namespace character_art
