/*
 * Writes and reads PNG data in memory through libpng, and makes repeatable pixel patterns to feed
 * it. Writing turns each pixel row into bytes, lets libpng push its output into a vector through a
 * callback, and returns that vector; reading goes through libpng's simplified API and rebuilds a
 * Picture. Failures reported by libpng on either path surface as std::runtime_error.
 */
#include "tools/pngref/png_reference.h"

#include <png.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace {

void AppendToVector(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// With a null flush callback libpng may fall back to one that treats the io pointer as a FILE, so
// an empty one is passed.
void NoFlush(png_structp) {}

// libpng requires that an error handler does not return. An exception raised inside the try block
// of WritePngWithLibpng reaches its catch, which frees the structs.
[[noreturn]] void ThrowPngError(png_structp, png_const_charp message) {
  throw std::runtime_error(std::string("libpng: ") + message);
}

void IgnoreWarning(png_structp, png_const_charp) {}

std::vector<uint8_t> RowBytes(const Picture& picture, int y, bool alpha) {
  std::vector<uint8_t> row;
  for (int x = 0; x < picture.Width(); ++x) {
    const uint32_t p = picture.At(x, y);
    row.insert(row.end(), {RedOf(p), GreenOf(p), BlueOf(p)});
    if (alpha) row.push_back(AlphaOf(p));
  }
  return row;
}

}  // namespace

std::vector<uint8_t> WritePngWithLibpng(const Picture& picture, const PngWriteOptions& options) {
  std::vector<uint8_t> file;
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, ThrowPngError, IgnoreWarning);
  png_infop info = png_create_info_struct(png);
  try {
    png_set_write_fn(png, &file, AppendToVector, NoFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.Width()),
                 static_cast<png_uint_32>(picture.Height()), 8,
                 options.alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB,
                 options.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Zero keeps libpng's own filter choice and is not the same as PNG_FILTER_NONE.
    if (options.filters != 0) png_set_filter(png, PNG_FILTER_TYPE_BASE, options.filters);
    // A small size splits the compressed data into many IDAT chunks.
    if (options.idatSize != 0) png_set_compression_buffer_size(png, options.idatSize);
    if (options.ancillary) {
      png_text text{};
      text.compression = PNG_TEXT_COMPRESSION_NONE;
      text.key = const_cast<png_charp>("Comment");
      text.text = const_cast<png_charp>("drawn for the tests");
      png_set_text(png, info, &text, 1);
      png_time time{2026, 12, 15, 17, 30, 0};
      png_set_tIME(png, info, &time);
      png_set_pHYs(png, info, 2835, 2835, PNG_RESOLUTION_METER);
    }
    // libpng keeps only the pointers, so both vectors must live until png_write_png returns.
    std::vector<std::vector<uint8_t>> rows;
    std::vector<png_bytep> rowPointers;
    rows.reserve(static_cast<size_t>(picture.Height()));
    rowPointers.reserve(static_cast<size_t>(picture.Height()));
    for (int y = 0; y < picture.Height(); ++y) rows.push_back(RowBytes(picture, y, options.alpha));
    for (auto& row : rows) rowPointers.push_back(row.data());
    png_set_rows(png, info, rowPointers.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  } catch (...) {
    png_destroy_write_struct(&png, &info);
    throw;
  }
  png_destroy_write_struct(&png, &info);
  return file;
}

Picture PatternPicture(int width, int height, uint32_t seed, bool alpha) {
  Picture picture(width, height);
  // The added 1 gives seed 0 a non-zero state; from zero the shifts and xors below would yield
  // zero for ever.
  uint32_t state = seed * 2654435761U + 1;
  auto next = [&state] {
    state ^= state << 13U;
    state ^= state >> 17U;
    state ^= state << 5U;
    return state;
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t noise = next();
      // Tiles are 16 pixels square: x = 20, y = 5 gives 1, and x = 40, y = 5 gives 2. Pictures up
      // to 16 x 16 hold only the gradient.
      const int region = (x / 16 + y / 16) % 3;  // gradient, flat, noise
      uint8_t r = static_cast<uint8_t>(x * 3 + y);
      uint8_t g = static_cast<uint8_t>(y * 5 - x);
      uint8_t b = static_cast<uint8_t>(x ^ y);
      if (region == 1) r = g = b = static_cast<uint8_t>(seed * 40);
      if (region == 2) {
        r = static_cast<uint8_t>(noise);
        g = static_cast<uint8_t>(noise >> 8U);
        b = static_cast<uint8_t>(noise >> 16U);
      }
      // With alpha on, flat tiles become fully transparent yet keep their colour.
      const uint8_t a = alpha ? static_cast<uint8_t>(region == 1 ? 0 : noise >> 24U) : uint8_t{255};
      picture.Set(x, y, Argb(a, r, g, b));
    }
  }
  return picture;
}

Picture ReadPngWithLibpng(std::span<const uint8_t> file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, file.data(), file.size()) == 0) {
    throw std::runtime_error(std::string("libpng: ") + image.message);
  }
  // Must be set before PNG_IMAGE_SIZE, which depends on it. Pixels come out as four bytes in the
  // order blue, green, red, alpha, hence the reversed indices below.
  image.format = PNG_FORMAT_BGRA;
  std::vector<uint8_t> bytes(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr) == 0) {
    throw std::runtime_error(std::string("libpng: ") + image.message);
  }
  Picture picture(static_cast<int>(image.width), static_cast<int>(image.height));
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const uint8_t* p = bytes.data() + (static_cast<size_t>(y) * image.width + x) * 4;
      picture.Set(x, y, Argb(p[3], p[2], p[1], p[0]));
    }
  }
  return picture;
}
