// Drawing primitives shared by the character rig: colours, convex outlines built from
// circles, and the cartoon fill (dark outline, flat colour, one shade, one highlight).
#pragma once

#include <cairo.h>

#include <cstdint>
#include <numbers>
#include <vector>

namespace character_art {

inline constexpr double kPi = std::numbers::pi;

// The one colour type of the art generator: channels 0..1.
struct Colour {
  double r = 0;
  double g = 0;
  double b = 0;
};

// A colour written as 0xRRGGBB, each channel a whole 8-bit step.
constexpr Colour Hex(uint32_t rgb) {
  return {((rgb >> 16U) & 0xFFU) / 255.0, ((rgb >> 8U) & 0xFFU) / 255.0, (rgb & 0xFFU) / 255.0};
}

// One fill tone, the tone of the side turned from the light (bottom right) and the rim
// catching the light (top left).
struct Material {
  Colour base;
  Colour shade;
  Colour highlight;
};

struct Point {
  double x = 0;
  double y = 0;
};

struct Circle {
  Point center;
  double radius = 0;
};

// A closed outline; several outlines form one part drawn as their union.
using Outline = std::vector<Point>;

// Counter-clockwise convex hull of the given circles, sampled finely enough to look round.
Outline HullOfCircles(const std::vector<Circle>& circles);
// Counter-clockwise convex hull of a point set.
Outline HullOfPoints(std::vector<Point> points);

void SetColour(cairo_t* cr, const Colour& color, double alpha = 1.0);
// Adds a colour stop at offset `at` (0..1) to a gradient.
void AddStop(cairo_pattern_t* p, double at, const Colour& c, double alpha = 1.0);
void AppendOutlines(cairo_t* cr, const std::vector<Outline>& outlines);

// Draws the union of the outlines as one cartoon part: outline, shade, base, highlight.
void PaintPart(cairo_t* cr, const std::vector<Outline>& outlines, const Material& material,
               const Colour& outlineColor);

// A rounded rectangle as a closed path; the corner radius is cut to fit the sides.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);

// A star of `points` points as a closed path: tips at radius `outer`, notches at `inner`,
// the first tip `turn` radians clockwise from the x axis.
void StarPath(cairo_t* cr, Point at, int points, double outer, double inner, double turn);

// Restricts drawing to the union of the outlines until the matching cairo_restore.
void ClipToOutlines(cairo_t* cr, const std::vector<Outline>& outlines);

}  // namespace character_art
