// A small white flag on a stick: the banker gives up.
#include <cmath>

#include "tools/artgen/figures/body/palette.h"
#include "tools/artgen/figures/body/timing.h"
#include "tools/artgen/figures/kills/props/props.h"

namespace character_art {

void DrawWhiteFlag(cairo_t* cr, const Point& grip, double angle, double wave) {
  cairo_save(cr);
  cairo_translate(cr, grip.x, grip.y);
  cairo_rotate(cr, angle * kPi / 180);
  // The stick runs along +x from the hand; the cloth hangs from its tip and ripples.
  constexpr double kStick = 13;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, -2, 0);
  cairo_line_to(cr, kStick, 0);
  cairo_set_line_width(cr, 2.4);
  SetColour(cr, kFlagStickEdge);
  cairo_stroke(cr);
  cairo_move_to(cr, -1.6, 0);
  cairo_line_to(cr, kStick - 0.4, 0);
  cairo_set_line_width(cr, 1.0);
  SetColour(cr, kFlagStick);
  cairo_stroke(cr);
  const double ripple = 1.6 * std::sin(wave);
  cairo_move_to(cr, kStick, 0);
  cairo_curve_to(cr, kStick - 2, 3 + ripple, kStick - 5, 6 - ripple, kStick - 7, 9 + ripple);
  cairo_line_to(cr, kStick - 7 - 0.5 * ripple, 1);
  cairo_curve_to(cr, kStick - 5, 1 + ripple, kStick - 3, 0.5 - ripple, kStick - 1, 0);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 1.3);
  SetColour(cr, kFlagEdge);
  cairo_stroke_preserve(cr);
  SetColour(cr, kFlagCloth);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace character_art
