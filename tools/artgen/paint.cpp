/*
 * Paints through cairo paths, apart from PaintShadow, which writes straight into the surface's
 * memory and therefore flushes cairo before and marks the surface dirty after.
 */
#include "tools/artgen/paint.h"

#include <algorithm>
#include <cmath>

void FillAndOutline(cairo_t* cr, const Colour& fill, double lineWidth, const Colour& outline) {
  SetColour(cr, fill);
  // Keeps the path for the outline; the stroke below then clears it.
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, lineWidth);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColour(cr, outline, 0.9);
  cairo_stroke(cr);
}

void FillPixels(cairo_t* cr, int x0, int y0, int x1, int y1, const Colour& colour, double alpha) {
  cairo_rectangle(cr, x0, y0, x1 - x0 + 1, y1 - y0 + 1);
  SetColour(cr, colour, alpha);
  cairo_fill(cr);
}

void ClipTo(cairo_t* cr, const VisibleArea& area) {
  cairo_rectangle(cr, area.x0, area.y0, area.x1 - area.x0 + 1, area.y1 - area.y0 + 1);
  // Clips add up: the area stays in force, and can just get smaller, until the context is restored
  // or the clip reset.
  cairo_clip(cr);
}

void PaintShadow(const Canvas& canvas, const VisibleArea& area,
                 const std::function<double(double x, double y)>& alphaAt) {
  cairo_surface_flush(canvas.Surface());
  unsigned char* data = cairo_image_surface_get_data(canvas.Surface());
  const int stride = cairo_image_surface_get_stride(canvas.Surface());
  for (int y = area.y0; y <= area.y1; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    for (int x = area.x0; x <= area.x1; ++x) {
      // The cap gives at most 242 of 255, so a shadow has no opaque pixel, which CheckPicture
      // demands of some entries.
      const double alpha = std::clamp(alphaAt(x + 0.5, y + 0.5), 0.0, 0.95);
      row[x] = static_cast<uint32_t>(std::lround(alpha * 255)) << 24U;
    }
  }
  cairo_surface_mark_dirty(canvas.Surface());
}

uint32_t Hash(uint32_t a, uint32_t b) {
  uint32_t h = a * 0x9E3779B1U ^ (b + 0x7F4A7C15U) * 0x85EBCA77U;
  h ^= h >> 15U;
  h *= 0x2C1B3C6DU;
  h ^= h >> 12U;
  return h;
}
