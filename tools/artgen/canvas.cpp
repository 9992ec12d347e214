/*
 * Owns a Cairo image surface with its context and turns the drawn pixels into straight-alpha
 * bytes. Cairo stores colour multiplied by alpha, so ReadCanvas divides it out again.
 */
#include "tools/artgen/canvas.h"

#include <stdexcept>

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
  // A context made on a failed surface carries that error, so one check covers both.
  if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cairo: no surface");
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

RgbaImage ReadCanvas(const Canvas& canvas) {
  cairo_surface_flush(canvas.Surface());
  const unsigned char* data = cairo_image_surface_get_data(canvas.Surface());
  const int stride = cairo_image_surface_get_stride(canvas.Surface());
  RgbaImage image{canvas.Width(), canvas.Height(), {}};
  image.bytes.resize(static_cast<size_t>(image.width) * image.height * 4);
  uint8_t* out = image.bytes.data();
  for (int y = 0; y < image.height; ++y) {
    // Rows are stride bytes apart, which may exceed width * 4.
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < image.width; ++x) {
      const uint32_t p = row[x];
      const uint32_t a = p >> 24U;
      uint32_t rgb[3] = {(p >> 16U) & 0xFFU, (p >> 8U) & 0xFFU, p & 0xFFU};
      if (a == 0) {
        rgb[0] = rgb[1] = rgb[2] = 0;
      } else if (a < 255) {
        // Adding a / 2 rounds to nearest: c = 64 at a = 128 gives 16384 / 128 = 128.
        for (uint32_t& c : rgb) c = (c * 255 + a / 2) / a;
      }
      if (a > 0 && rgb[0] == 0 && rgb[1] == 255 && rgb[2] == 0) rgb[1] = 254;
      *out++ = static_cast<uint8_t>(rgb[0]);
      *out++ = static_cast<uint8_t>(rgb[1]);
      *out++ = static_cast<uint8_t>(rgb[2]);
      *out++ = static_cast<uint8_t>(a);
    }
  }
  return image;
}
