// Pixel containers of the raster layer. Both hold 32-bit pixels 0xAARRGGBB
// (bytes B, G, R, A in memory on little-endian machines, the layout of an
// XRGB8888 window surface and of a 32-bit Windows DIB section).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/geometry/rect.h"
#include "platform/system/large_pages.h"

constexpr uint32_t Argb(uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
  return (uint32_t{a} << 24U) | (uint32_t{r} << 16U) | (uint32_t{g} << 8U) | uint32_t{b};
}
constexpr uint32_t Rgb(uint8_t r, uint8_t g, uint8_t b) {
  return Argb(255, r, g, b);
}
constexpr uint8_t AlphaOf(uint32_t p) {
  return static_cast<uint8_t>(p >> 24U);
}
constexpr uint8_t RedOf(uint32_t p) {
  return static_cast<uint8_t>(p >> 16U);
}
constexpr uint8_t GreenOf(uint32_t p) {
  return static_cast<uint8_t>(p >> 8U);
}
constexpr uint8_t BlueOf(uint32_t p) {
  return static_cast<uint8_t>(p);
}

// Pure green: the colour that marks an empty pixel of a keyed layer.
constexpr uint32_t KeyColor = Rgb(0, 255, 0);

class PixelGrid {
 public:
  PixelGrid() = default;
  PixelGrid(int width, int height, uint32_t fill = 0) { Resize(width, height, fill); }

  // Replaces the contents with width x height pixels of one value; negative sizes give 0 x 0.
  void Resize(int width, int height, uint32_t fill = 0);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  Rect Bounds() const { return {0, 0, width_, height_}; }

  uint32_t* Row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
  const uint32_t* Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
  uint32_t At(int x, int y) const { return Row(y)[x]; }
  void Set(int x, int y, uint32_t value) { Row(y)[x] = value; }
  uint32_t* Data() { return pixels_.data(); }
  const uint32_t* Data() const { return pixels_.data(); }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint32_t, LargePageAllocator<uint32_t>> pixels_;
};

// A decoded image: 8-bit red, green, blue and alpha per pixel. Drawn by blending.
class Picture : public PixelGrid {
 public:
  using PixelGrid::PixelGrid;
};

// A scene layer: opaque pixels (alpha byte 255). A layer with a transparent key colour is
// kept as a KeyedLayer.
class Bitmap : public PixelGrid {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, uint32_t fill = Rgb(0, 0, 0)) : PixelGrid(width, height, fill) {}
};
