// Points and closed shapes as Cairo paths, shared by the room pictures and the figures.
#pragma once

#include <cairo.h>

#include <numbers>

inline constexpr double kPi = std::numbers::pi;

struct Point {
  double x = 0;
  double y = 0;
};

// A rounded rectangle as a closed path; the corner radius is cut to fit the sides.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);

// A star of `points` points as a closed path: tips at radius `outer`, notches at `inner`,
// the first tip `turn` radians clockwise from the x axis.
void StarPath(cairo_t* cr, Point at, int points, double outer, double inner, double turn);
