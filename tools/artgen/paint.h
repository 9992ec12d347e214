// Drawing helpers of the room pictures: outlined fills in the house style (flat fill,
// soft dark outline), whole-pixel fills and per-pixel shadows.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>

#include "assets/catalogue.h"
#include "tools/artgen/canvas.h"
#include "tools/artgen/colour.h"
#include "tools/artgen/shapes.h"

// The soft outline of every outlined fill.
inline constexpr Colour kSoftOutline = Hex(0x3C2E24);

// Fills the current path and strokes it with the soft outline colour.
void FillAndOutline(cairo_t* cr, const Colour& fill, double lineWidth = 1.2,
                    const Colour& outline = kSoftOutline);

// Fills whole pixels x0..x1, y0..y1 (inclusive) with one colour: crisp edges for
// pieces that must join their neighbours exactly.
void FillPixels(cairo_t* cr, int x0, int y0, int x1, int y1, const Colour& colour,
                double alpha = 1.0);

// Restricts drawing to the inclusive pixel area.
void ClipTo(cairo_t* cr, const VisibleArea& area);

// Writes black with the given alpha (0..1) into every pixel of the area: soft shadows
// computed per pixel, each pixel's centre passed to the function in picture coordinates.
void PaintShadow(const Canvas& canvas, const VisibleArea& area,
                 const std::function<double(double x, double y)>& alphaAt);

// A small deterministic hash: repeatable variation without a random generator.
uint32_t Hash(uint32_t a, uint32_t b = 0);
