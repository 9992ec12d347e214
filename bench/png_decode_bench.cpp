// Decoding speed of the program's PNG reader next to libspng and libpng, on files
// shaped like the program's art: 3,000 small soft-edged RGBA sprites and one large
// opaque title picture.
//
// Run: png_decode_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <png.h>
#include <spng.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "platform/png/png_decoder.h"
#include "tools/pngref/png_reference.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Each step can be undone (xor with a shifted copy, multiplication by an odd number), so different
// inputs give different results. The result depends on x alone, so every run and every decoder
// gets the same pictures.
uint32_t Hash(uint32_t x) {
  x ^= x >> 16U;
  x *= 0x7feb352dU;
  x ^= x >> 15U;
  x *= 0x846ca68bU;
  return x ^ (x >> 16U);
}

// Limits first, then drops the fraction: 256 becomes 255 and 127.5 becomes 127. Callers rely on
// the limit, as shading and noise can leave 0..255.
uint8_t Clamp(double v) {
  return static_cast<uint8_t>(std::clamp(v, 0.0, 255.0));
}

// A figure: a few flat-coloured ellipses (body, head, arm) on a transparent field,
// with alpha ramping over the outer two pixels and a soft shadow underneath.
Picture Sprite(uint32_t seed) {
  const int size = 88;
  Picture picture(size, size, 0);
  struct Blob {
    double cx, cy, rx, ry;
    uint32_t colour;
  };
  // Gives a value from lo up to, but not including, lo + span: for lo 38 and span 12, a remainder
  // of 500 gives 44. Each k is one draw of this seed and must stay below 16, or it would repeat a
  // draw of the next seed.
  auto coord = [&](int k, double lo, double span) {
    return lo + (Hash(seed * 16 + k) % 1000) * span / 1000;
  };
  const uint32_t palette[] = {Rgb(40, 40, 60),  Rgb(200, 160, 120), Rgb(180, 30, 30),
                              Rgb(30, 90, 170), Rgb(230, 230, 220), Rgb(90, 60, 30)};
  auto colour = [&](int k) { return palette[Hash(seed * 16 + k) % 6]; };
  // Painted in this order, so the head covers the body and the arm covers both.
  const Blob blobs[] = {
      {coord(0, 38, 12), coord(1, 50, 8), coord(2, 10, 8), coord(3, 16, 8), colour(4)},
      {coord(5, 38, 12), coord(6, 22, 6), coord(7, 7, 4), coord(8, 7, 4), Rgb(210, 170, 130)},
      {coord(9, 25, 38), coord(10, 45, 10), coord(11, 3, 4), coord(12, 10, 6), colour(13)},
  };
  const double shadowY = coord(14, 70, 8);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Soft shadow: black with alpha fading out from an ellipse at the feet.
      const double sd = std::hypot((x - 44) / 26.0, (y - shadowY) / 7.0);
      uint32_t pixel = sd < 1 ? Argb(Clamp(110 * (1 - sd)), 0, 0, 0) : 0;
      for (const Blob& b : blobs) {
        const double d = std::hypot((x - b.cx) / b.rx, (y - b.cy) / b.ry);
        // d is 0 at the centre and 1 on the rim. With radii 10 and 16, d = 0.9 gives edge 0.5 and
        // alpha 127; from d = 0.8 inwards the blob is opaque.
        const double edge = (1 - d) * std::min(b.rx, b.ry) / 2;  // about pixels inside
        if (edge <= 0) continue;
        // Lighter at the top (up to 1.25) and darker at the bottom (down to 0.75).
        const double shade = 1 - 0.25 * (y - b.cy) / b.ry;
        const uint8_t alpha = Clamp(255 * std::min(edge, 1.0));
        // The colour is replaced, not blended, while the larger alpha stays: an arm's soft rim
        // over the opaque body remains opaque.
        pixel = Argb(std::max(alpha, AlphaOf(pixel)), Clamp(RedOf(b.colour) * shade),
                     Clamp(GreenOf(b.colour) * shade), Clamp(BlueOf(b.colour) * shade));
      }
      picture.Set(x, y, pixel);
    }
  }
  return picture;
}

// A painted backdrop: sky and floor gradients, a sun, a few buildings, brush noise.
Picture Title() {
  const int width = 1200;
  const int height = 800;
  Picture picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const double t = y / double(height);
      double r = 40 + 150 * t, g = 80 + 90 * t, b = 200 - 120 * t;
      // Later assignments win: buildings cover the sun, and windows cover their wall.
      if (std::hypot(x - 900, y - 180) < 110) r = 250, g = 200, b = 80;
      for (int k = 0; k < 7; ++k) {
        const int left = 60 + k * 160, top = 300 + (k * 53) % 140;
        if (x >= left && x < left + 120 && y >= top && y < 700) {
          r = 70 + 20 * k, g = 60 + 10 * k, b = 90 - 5 * k;
          if ((x - left) % 30 < 12 && (y - top) % 40 < 18) r = g = 220, b = 140;
        }
      }
      if (y >= 700) r = 90 + 40 * std::sin(x / 37.0), g = 70, b = 50;
      // The cast comes before the subtraction, since an unsigned 0 - 6 would wrap to a huge
      // number. One value from -6 to 6 shifts all three channels, changing brightness only.
      const double noise = int(Hash(uint32_t(y * width + x)) % 13) - 6;
      picture.Set(x, y, Rgb(Clamp(r + noise), Clamp(g + noise), Clamp(b + noise)));
    }
  }
  return picture;
}

const std::vector<Bytes>& SpriteFiles() {
  static const std::vector<Bytes> files = [] {
    std::vector<Bytes> out;
    for (uint32_t i = 0; i < 3000; ++i) {
      // Every fourteenth file, starting with the first, is interlaced: 215 of the 3,000.
      out.push_back(WritePngWithLibpng(Sprite(i), {.interlaced = i % 14 == 0}));
    }
    return out;
  }();
  return files;
}

const std::vector<Bytes>& TitleFile() {
  // A list of one, so that Run can treat it like the sprites.
  static const std::vector<Bytes> files{WritePngWithLibpng(Title(), {.alpha = false})};
  return files;
}

void DecodeWithDecodePng(const std::vector<Bytes>& files) {
  for (const Bytes& file : files) {
    Picture picture;
    DecodePng(file, picture);
    benchmark::DoNotOptimize(picture.Data());
  }
}

void DecodeWithSpng(const std::vector<Bytes>& files) {
  for (const Bytes& file : files) {
    spng_ctx* ctx = spng_ctx_new(0);
    // The buffer must be set before the size query, which reads the picture's header from it.
    spng_set_png_buffer(ctx, file.data(), file.size());
    size_t size = 0;
    spng_decoded_image_size(ctx, SPNG_FMT_RGBA8, &size);
    Bytes out(size);
    if (spng_decode_image(ctx, out.data(), size, SPNG_FMT_RGBA8, 0) != 0) {
      throw std::runtime_error("spng failed");
    }
    benchmark::DoNotOptimize(out.data());
    spng_ctx_free(ctx);
  }
}

void DecodeWithLibpng(const std::vector<Bytes>& files) {
  for (const Bytes& file : files) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    png_image_begin_read_from_memory(&image, file.data(), file.size());
    // Set after the header is read and before PNG_IMAGE_SIZE, which works out the buffer size from
    // the format.
    image.format = PNG_FORMAT_BGRA;
    Bytes out(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, out.data(), 0, nullptr) == 0) {
      throw std::runtime_error("libpng failed");
    }
    benchmark::DoNotOptimize(out.data());
  }
}

template <void (*Decoder)(const std::vector<Bytes>&), const std::vector<Bytes>& (*Files)()>
void Run(benchmark::State& state) {
  // Fetched before the timing loop, because the first call draws and encodes the pictures.
  const std::vector<Bytes>& files = Files();
  size_t bytes = 0;
  for (const Bytes& f : files) bytes += f.size();
  // One iteration decodes the whole list, so 30 ms for the sprites means 10 microseconds a file.
  for (auto _ : state) Decoder(files);
  state.counters["files"] = double(files.size());
  state.counters["file_bytes"] = double(bytes);
}

BENCHMARK(Run<DecodeWithDecodePng, SpriteFiles>)
    ->Name("Sprites88/DecodePng")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Run<DecodeWithSpng, SpriteFiles>)
    ->Name("Sprites88/libspng")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Run<DecodeWithLibpng, SpriteFiles>)
    ->Name("Sprites88/libpng")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Run<DecodeWithDecodePng, TitleFile>)
    ->Name("Title1200x800/DecodePng")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Run<DecodeWithSpng, TitleFile>)
    ->Name("Title1200x800/libspng")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Run<DecodeWithLibpng, TitleFile>)
    ->Name("Title1200x800/libpng")
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
