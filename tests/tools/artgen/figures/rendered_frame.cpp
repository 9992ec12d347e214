/*
 * Draws one frame through DrawCharacterFrame onto an offscreen cairo image and copies its pixels
 * out, so the result no longer depends on the surface.
 */
#include "tests/tools/artgen/figures/rendered_frame.h"

#include <cairo.h>

#include <cstddef>

#include "tools/artgen/figures/character_art.h"

std::vector<uint32_t> RenderFrame(const std::string& family, int frame, int count) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kFrameSize, kFrameSize);
  cairo_t* cr = cairo_create(surface);
  DrawCharacterFrame(cr, family, frame, count);
  cairo_destroy(cr);
  // Cairo may hold drawing back until a flush, so the pixels are read only after it.
  cairo_surface_flush(surface);
  std::vector<uint32_t> pixels(static_cast<size_t>(kFrameSize * kFrameSize));
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < kFrameSize; ++y) {
    // Rows lie stride bytes apart, which may exceed the width times four.
    const auto* row =
        reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < kFrameSize; ++x) pixels[static_cast<size_t>(y) * kFrameSize + x] = row[x];
  }
  cairo_surface_destroy(surface);
  return pixels;
}
