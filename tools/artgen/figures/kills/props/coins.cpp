// Gold coins spinning through the air or lying on the floor.
#include <algorithm>
#include <cmath>

#include "tools/artgen/figures/body/palette.h"
#include "tools/artgen/figures/body/timing.h"
#include "tools/artgen/figures/kills/props/props.h"

namespace character_art {
namespace {

// `rx` and `ry` are the half-width and half-height of the face; the rim adds 0.9 px around it.
// Grouping the opaque layers lets the coin fade as one piece.
void DrawCoinShape(cairo_t* cr, const Point& c, double rx, double ry, double alpha) {
  auto ellipse = [&](double x, double y, double sx, double sy) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The floor of 0.1 keeps the scale from reaching zero, which cairo rejects as a matrix it
    // cannot invert.
    cairo_scale(cr, std::max(sx, 0.1), std::max(sy, 0.1));
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
  };
  cairo_push_group(cr);
  ellipse(c.x, c.y, rx + 0.9, ry + 0.9);
  SetColour(cr, kLooseCoinRim);
  cairo_fill(cr);
  ellipse(c.x, c.y, rx, ry);
  SetColour(cr, kLooseCoinFace);
  cairo_fill(cr);
  ellipse(c.x - 0.4 * rx * 0.3, c.y - 0.4 * ry * 0.3, 0.7 * rx, 0.7 * ry);
  SetColour(cr, kLooseCoinLight);
  cairo_fill(cr);
  // The added 0.3 px keeps a glint on a narrow coin.
  ellipse(c.x - 0.35 * rx, c.y - 0.35 * ry, 0.22 * rx + 0.3, 0.22 * ry + 0.3);
  SetColour(cr, kWarmWhite);
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
}

}  // namespace

// Only the width follows the turn. With radius 4, turn 0 gives 4, turn 0.25 is held at 1 instead
// of 0, and turn 0.5 gives 4 again.
void DrawCoin(cairo_t* cr, const Point& center, double radius, double turn, double alpha) {
  if (alpha <= 0) return;
  // A spinning coin narrows to its edge twice a turn.
  const double width = radius * std::max(0.25, std::abs(std::cos(2 * kPi * turn)));
  DrawCoinShape(cr, center, width, radius, alpha);
}

void DrawLyingCoin(cairo_t* cr, const Point& center, double radius, double alpha) {
  if (alpha <= 0) return;
  DrawCoinShape(cr, center, radius, 0.55 * radius, alpha);
}

}  // namespace character_art
