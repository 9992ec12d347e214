/*
 * Blends colours in whole 8-bit steps and passes them to Cairo, with alpha kept apart from the
 * colour.
 */
#include "tools/artgen/colour.h"

#include <cmath>

namespace {

// The 8-bit step of a channel: exact for every colour made by Hex.
double Step(double channel) {
  return static_cast<double>(std::lround(channel * 255.0));
}

double MixChannel(double a, double b, double t) {
  const double ca = Step(a);
  const double cb = Step(b);
  // Steps 10 and 20 at t = 0.25 give 12.5, which lround takes to 13; t is not clamped here.
  return static_cast<double>(std::lround(ca + (cb - ca) * t)) / 255.0;
}

}  // namespace

Colour Mix(const Colour& a, const Colour& b, double t) {
  return {MixChannel(a.r, b.r, t), MixChannel(a.g, b.g, t), MixChannel(a.b, b.b, t)};
}

void SetColour(cairo_t* cr, const Colour& color, double alpha) {
  cairo_set_source_rgba(cr, color.r, color.g, color.b, alpha);
}

void AddStop(cairo_pattern_t* p, double at, const Colour& c, double alpha) {
  cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, alpha);
}
