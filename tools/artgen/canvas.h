// A Cairo ARGB32 surface with its drawing context, and the conversion of what was
// drawn into plain (unpremultiplied) RGBA bytes.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/png/png_encoder.h"

class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* Context() const { return cr_; }
  cairo_surface_t* Surface() const { return surface_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  int width_;
  int height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// Straight-alpha RGBA, 4 bytes a pixel, rows top to bottom.
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> bytes;

  const uint8_t* At(int x, int y) const {
    return bytes.data() + (static_cast<size_t>(y) * width + x) * 4;
  }
  RgbaPixels Pixels() const { return {width, height, bytes}; }
};

// Reads the canvas back as straight alpha. A visible pixel that would come out as the
// room layers' key colour, pure green, is nudged off it.
RgbaImage ReadCanvas(const Canvas& canvas);
