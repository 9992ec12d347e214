// The one colour type of the art generator and how colours are mixed and set on Cairo.
#pragma once

#include <cairo.h>

#include <cstdint>

// Channels 0..1.
struct Colour {
  double r = 0;
  double g = 0;
  double b = 0;
};

// A colour written as 0xRRGGBB, each channel a whole 8-bit step.
constexpr Colour Hex(uint32_t rgb) {
  return {((rgb >> 16U) & 0xFFU) / 255.0, ((rgb >> 8U) & 0xFFU) / 255.0, (rgb & 0xFFU) / 255.0};
}

// Mixes two colours on 8-bit channels, as the room pictures are painted: t = 0 gives a,
// 1 gives b, each channel rounded to a whole step.
Colour Mix(const Colour& a, const Colour& b, double t);

void SetColour(cairo_t* cr, const Colour& color, double alpha = 1.0);
// Adds a colour stop at offset `at` (0..1) to a gradient.
void AddStop(cairo_pattern_t* p, double at, const Colour& c, double alpha = 1.0);
