// Drawing primitives of the character rig: convex outlines built from circles, and the
// cartoon fill (dark outline, flat colour, one shade, one highlight).
#pragma once

#include <cairo.h>

#include <vector>

#include "tools/artgen/colour.h"
#include "tools/artgen/shapes.h"

namespace character_art {

// One fill tone, the tone of the side turned from the light (bottom right) and the rim
// catching the light (top left).
struct Material {
  Colour base;
  Colour shade;
  Colour highlight;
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

void AppendOutlines(cairo_t* cr, const std::vector<Outline>& outlines);

// Draws the union of the outlines as one cartoon part: outline, shade, base, highlight.
void PaintPart(cairo_t* cr, const std::vector<Outline>& outlines, const Material& material,
               const Colour& outlineColor);

// Restricts drawing to the union of the outlines until the matching cairo_restore.
void ClipToOutlines(cairo_t* cr, const std::vector<Outline>& outlines);

}  // namespace character_art
