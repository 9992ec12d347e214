// A black cast-iron frying pan with a wooden handle.
#include <algorithm>
#include <cmath>

#include "tools/artgen/figures/body/palette.h"
#include "tools/artgen/figures/body/timing.h"
#include "tools/artgen/figures/kills/props/props.h"

namespace character_art {
namespace {

constexpr double kHandle = 9;
constexpr double kPanRadius = 9.5;

}  // namespace

void DrawFryingPan(cairo_t* cr, const Point& grip, double angle, double open) {
  const double face = std::clamp(open, 0.18, 1.0);
  cairo_save(cr);
  cairo_translate(cr, grip.x, grip.y);
  cairo_rotate(cr, angle * kPi / 180);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The handle: a dark outline, then the wood.
  cairo_move_to(cr, -3, 0);
  cairo_line_to(cr, kHandle + 1, 0);
  cairo_set_line_width(cr, 4.6);
  SetColour(cr, kPanHandleEdge);
  cairo_stroke(cr);
  cairo_move_to(cr, -2.4, 0);
  cairo_line_to(cr, kHandle - 1, 0);
  cairo_set_line_width(cr, 2.2);
  SetColour(cr, kPanHandleWood);
  cairo_stroke(cr);
  // The pan: rim, dark inside, a steel glint from the top left.
  const double cx = kHandle + kPanRadius;
  auto disc = [&](double r, double squeeze) {
    cairo_save(cr);
    cairo_translate(cr, cx, 0);
    cairo_scale(cr, r, r * squeeze);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
  };
  // Seen edge-on the pan narrows across its handle.
  disc(kPanRadius + 1.2, face);
  SetColour(cr, kPanEdge);
  cairo_fill(cr);
  disc(kPanRadius, face);
  SetColour(cr, kPanIron);
  cairo_fill(cr);
  disc(kPanRadius - 1.8, face);
  SetColour(cr, kPanInside);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, 0);
  cairo_scale(cr, 1, face);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, kPanRadius - 3.5, 3.5, 4.6);
  cairo_restore(cr);
  cairo_set_line_width(cr, 1.6);
  SetColour(cr, kSteelGlint, 0.8);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace character_art
