#include "platform/picture/raster.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// round((s * a + d * (255 - a)) / 255); the quotient is never exactly half-way.
uint32_t ReferenceBlendChannel(uint32_t s, uint32_t d, uint32_t a) {
  return (2 * (s * a + d * (255 - a)) + 255) / 510;
}

uint32_t ReferenceBlend(uint32_t src, uint32_t dst) {
  const uint32_t a = AlphaOf(src);
  return Rgb(static_cast<uint8_t>(ReferenceBlendChannel(RedOf(src), RedOf(dst), a)),
             static_cast<uint8_t>(ReferenceBlendChannel(GreenOf(src), GreenOf(dst), a)),
             static_cast<uint8_t>(ReferenceBlendChannel(BlueOf(src), BlueOf(dst), a)));
}

uint32_t Grey(uint8_t v) {
  return Rgb(v, v, v);
}

template <typename Grid>
void FillRandom(Grid& grid, std::mt19937& rng, const std::function<uint32_t(uint32_t)>& shape) {
  for (int y = 0; y < grid.Height(); ++y) {
    for (int x = 0; x < grid.Width(); ++x) grid.Set(x, y, shape(static_cast<uint32_t>(rng())));
  }
}

// Sprite-like alpha: mostly empty or opaque, some soft edge.
uint32_t SpritePixel(uint32_t r) {
  const uint32_t kind = r % 4;
  const uint32_t alpha = kind == 0 ? 0U : kind == 1 ? 255U : (r >> 24U);
  return (alpha << 24U) | (r & 0x00FFFFFFU);
}

std::vector<uint32_t> Pixels(const PixelGrid& grid) {
  return {grid.Data(), grid.Data() + static_cast<size_t>(grid.Width()) * grid.Height()};
}

TEST(RasterBlend, PinnedChannelValues) {
  struct Case {
    uint8_t src, dst, alpha, expected;
  };
  const Case cases[] = {
      {200, 100, 0, 100}, {200, 100, 255, 200}, {255, 0, 1, 1},     {0, 255, 1, 254},
      {255, 0, 127, 127}, {255, 0, 128, 128},   {0, 255, 128, 127}, {200, 100, 128, 150},
      {10, 20, 127, 15},  {1, 0, 128, 1},       {1, 0, 127, 0},     {255, 0, 254, 254},
      {0, 255, 254, 1},   {100, 101, 254, 100}, {254, 0, 129, 128}, {2, 0, 191, 1},
      {2, 0, 192, 2},     {3, 0, 85, 1},
  };
  for (const Case& c : cases) {
    Bitmap target(1, 1, Rgb(c.dst, c.dst, c.dst));
    Picture picture(1, 1, Argb(c.alpha, c.src, c.src, c.src));
    DrawPicture(target, 0, 0, picture);
    EXPECT_EQ(target.At(0, 0), Grey(c.expected))
        << "src " << int{c.src} << " dst " << int{c.dst} << " alpha " << int{c.alpha};
  }
}

// Every alpha against every source and target value, each channel with different values.
TEST(RasterBlend, MatchesExactRoundingForAllValues) {
  Picture picture(256, 256);
  Bitmap target(256, 256);
  Bitmap expected(256, 256);
  int mismatches = 0;
  std::string first;
  for (uint32_t a = 0; a < 256; ++a) {
    for (uint32_t d = 0; d < 256; ++d) {
      for (uint32_t s = 0; s < 256; ++s) {
        const int x = static_cast<int>(s);
        const int y = static_cast<int>(d);
        picture.Set(x, y,
                    Argb(static_cast<uint8_t>(a), static_cast<uint8_t>(s),
                         static_cast<uint8_t>(255 - s), static_cast<uint8_t>(s ^ 0x5AU)));
        target.Set(x, y,
                   Rgb(static_cast<uint8_t>(d), static_cast<uint8_t>(d ^ 0xC3U),
                       static_cast<uint8_t>(255 - d)));
        expected.Set(x, y,
                     a == 0 ? target.At(x, y) : ReferenceBlend(picture.At(x, y), target.At(x, y)));
      }
    }
    DrawPicture(target, 0, 0, picture);
    for (int i = 0; i < 256 * 256; ++i) {
      if (target.Data()[i] != expected.Data()[i] && mismatches++ == 0) {
        first = "alpha " + std::to_string(a) + " pixel " + std::to_string(i);
      }
    }
  }
  EXPECT_EQ(mismatches, 0) << "first at " << first;
}

// A black sprite picture (a shadow) takes a shorter path; every alpha over every target
// value must still give the exact blend.
TEST(RasterBlend, BlackSpriteMatchesExactRoundingForAllValues) {
  Picture picture(256, 256);
  Bitmap target(256, 256);
  for (int a = 0; a < 256; ++a) {
    for (int d = 0; d < 256; ++d) {
      picture.Set(a, d, Argb(static_cast<uint8_t>(a), 0, 0, 0));
      target.Set(a, d,
                 Rgb(static_cast<uint8_t>(d), static_cast<uint8_t>(d ^ 0xC3U),
                     static_cast<uint8_t>(255 - d)));
    }
  }
  const SpritePicture shadow(picture);
  ASSERT_TRUE(shadow.Black());
  Bitmap expected = target;
  for (int y = 0; y < 256; ++y) {
    for (int x = 1; x < 256; ++x)
      expected.Set(x, y, ReferenceBlend(picture.At(x, y), target.At(x, y)));
  }
  DrawPicture(target, 0, 0, shadow);
  EXPECT_EQ(Pixels(target), Pixels(expected));
  picture.Set(255, 255, Argb(255, 0, 0, 1));
  EXPECT_FALSE(SpritePicture(picture).Black());
}

// Draws the picture, and the same as a sprite picture, at offsets that clip either side,
// comparing every pixel with the per-pixel blend.
void MixedRunsDrawExactly(const Picture& picture, std::mt19937& rng) {
  const SpritePicture sprite(picture);
  for (int offset = -9; offset <= 9; ++offset) {
    Bitmap target(64, 24);
    FillRandom(target, rng, [](uint32_t r) { return r | 0xFF000000U; });
    Bitmap expected = target;
    for (int y = 0; y < 24; ++y) {
      for (int x = 0; x < 61; ++x) {
        const uint32_t s = picture.At(x, y);
        if (x + offset < 0 || x + offset >= 64 || AlphaOf(s) == 0) continue;
        expected.Set(x + offset, y, ReferenceBlend(s, expected.At(x + offset, y)));
      }
    }
    Bitmap spriteTarget = target;
    DrawPicture(target, offset, 0, picture);
    EXPECT_EQ(Pixels(target), Pixels(expected)) << "offset " << offset;
    DrawPicture(spriteTarget, offset, 0, sprite);
    EXPECT_EQ(Pixels(spriteTarget), Pixels(expected)) << "sprite, offset " << offset;
  }
}

// Rows made of runs of empty, opaque and soft pixels of every length, drawn at every
// alignment: each pixel must match the per-pixel blend, whatever its neighbours. A sprite
// picture, which skips each row's empty margins, must draw exactly the same.
TEST(RasterBlend, MixedRunsMatchPerPixelBlend) {
  std::mt19937 rng(11);
  Picture picture(61, 24);
  for (int y = 0; y < picture.Height(); ++y) {
    int x = 0;
    while (x < picture.Width()) {
      const uint32_t kind = static_cast<uint32_t>(rng()) % 3;
      const int length = 1 + static_cast<int>(static_cast<uint32_t>(rng()) % 20);
      for (int k = 0; k < length && x < picture.Width(); ++k, ++x) {
        const uint32_t r = static_cast<uint32_t>(rng());
        const uint32_t alpha = kind == 0 ? 0U : kind == 1 ? 255U : 1U + r % 254U;
        picture.Set(x, y, (alpha << 24U) | (r & 0x00FFFFFFU));
      }
    }
  }
  for (int x = 0; x < picture.Width(); ++x) {
    picture.Set(x, 3, 0x00FFFFFFU);                     // a row with nothing to draw
    picture.Set(x, 4, Rgb(9, 8, 7));                    // a row drawn whole
    picture.Set(x, 5, x == 30 ? Argb(1, 2, 3, 4) : 0);  // one faint pixel in the middle
  }
  // The same runs in black, as a shadow's.
  Picture black = picture;
  for (int y = 0; y < black.Height(); ++y) {
    for (int x = 0; x < black.Width(); ++x) black.Set(x, y, black.At(x, y) & 0xFF000000U);
  }
  for (const Picture* drawn : {&picture, &black}) {
    SCOPED_TRACE(drawn == &black ? "black" : "coloured");
    MixedRunsDrawExactly(*drawn, rng);
  }
}

TEST(RasterKey, KeyColourPixelsLeaveTheTargetUnchanged) {
  constexpr uint32_t kMagenta = Rgb(255, 0, 255);
  constexpr uint32_t kUnder = Rgb(10, 20, 30);
  struct Case {
    uint32_t key;
    uint32_t pixel;
    bool copied;
  };
  const Case cases[] = {
      {KeyColor, KeyColor, false},
      {KeyColor, Argb(0, 0, 255, 0), false},  // only red, green and blue are compared
      {KeyColor, Rgb(0, 254, 0), true},
      {KeyColor, Rgb(1, 255, 0), true},
      {KeyColor, Rgb(0, 255, 1), true},
      {KeyColor, Rgb(0, 0, 0), true},
      {kMagenta, KeyColor, true},
      {kMagenta, kMagenta, false},
  };
  for (const Case& c : cases) {
    Bitmap source(3, 2, Rgb(200, 0, 0));
    source.Set(1, 0, c.pixel);
    const KeyedLayer layer(source, c.key);
    Bitmap target(4, 3, kUnder);
    DrawKeyedRect(target, 1, 1, layer, layer.Bounds());
    SCOPED_TRACE(testing::Message() << std::hex << "pixel " << c.pixel << " key " << c.key);
    EXPECT_EQ(target.At(2, 1), c.copied ? c.pixel : kUnder);
    EXPECT_EQ(target.At(1, 1), Rgb(200, 0, 0));
    EXPECT_EQ(target.At(3, 2), Rgb(200, 0, 0));
    EXPECT_EQ(target.At(0, 0), kUnder);
  }
}

// Every pattern of key-coloured and drawn pixels across an 11-pixel row, so that groups
// that are all key, all drawn and mixed each occur, and the leftover pixels after them.
TEST(RasterKey, EveryKeyPatternOfARow) {
  constexpr int kWidth = 11;
  constexpr int kRows = 1 << kWidth;
  Bitmap layer(kWidth, kRows);
  Bitmap target(kWidth + 2, kRows);
  FillRect(target, target.Bounds(), Rgb(1, 2, 3));
  Bitmap expected = target;
  for (int y = 0; y < kRows; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const bool drawn = ((y >> x) & 1) != 0;
      const uint32_t pixel = Rgb(static_cast<uint8_t>(x), static_cast<uint8_t>(y), 200);
      layer.Set(x, y, drawn ? pixel : KeyColor);
      if (drawn) expected.Set(x + 1, y, pixel);
    }
  }
  DrawKeyedRect(target, 1, 0, KeyedLayer(layer, KeyColor), layer.Bounds());
  EXPECT_EQ(Pixels(target), Pixels(expected));
}

// Where an operation lands: the top-left target position of the source rectangle.
struct Placement {
  int x, y;
  Rect source;
};

// Per-pixel model of a same-size draw with every bounds check spelled out.
Bitmap ReferenceDraw(const Bitmap& before, const Placement& p, const PixelGrid& source,
                     const std::function<uint32_t(uint32_t src, uint32_t dst)>& combine) {
  Bitmap out = before;
  for (int ty = 0; ty < out.Height(); ++ty) {
    for (int tx = 0; tx < out.Width(); ++tx) {
      const int64_t sx = int64_t{tx} - p.x + p.source.left;
      const int64_t sy = int64_t{ty} - p.y + p.source.top;
      if (sx < p.source.left || sx >= p.source.right || sy < p.source.top ||
          sy >= p.source.bottom || sx < 0 || sy < 0 || sx >= source.Width() ||
          sy >= source.Height()) {
        continue;
      }
      out.Set(tx, ty,
              combine(source.At(static_cast<int>(sx), static_cast<int>(sy)), out.At(tx, ty)));
    }
  }
  return out;
}

// Target grids are sized exactly, so any write past an edge is caught by the sanitizer build
// as well as by the comparison.
TEST(RasterClip, SameSizeDrawsClipAtEveryEdge) {
  std::mt19937 rng(7);
  Picture picture(7, 5);
  FillRandom(picture, rng, SpritePixel);
  Bitmap layer(7, 5);
  FillRandom(layer, rng, [](uint32_t r) { return r % 3 == 0 ? KeyColor : (r | 0xFF000000U); });
  const SpritePicture sprite(picture);
  const KeyedLayer runs(layer, KeyColor);
  Bitmap start(6, 4);
  FillRandom(start, rng, [](uint32_t r) { return r | 0xFF000000U; });

  const Rect whole{0, 0, 7, 5};
  const Placement placements[] = {
      {0, 0, whole},
      {-3, -2, whole},
      {4, 3, whole},
      {-1, -1, whole},  // source larger than target on every side
      {-5, 2, whole},
      {6, 0, whole},
      {0, 4, whole},
      {-7, 0, whole},
      {-6, -4, whole},
      {INT_MIN, INT_MIN, whole},
      {INT_MAX, INT_MAX, whole},
      {INT_MAX - 1, 1, whole},
      {1, 1, {2, 1, 5, 4}},
      {0, 0, {-2, -2, 3, 3}},  // source rectangle reaching past the source grid
      {2, 1, {4, 3, 10, 9}},
      {-1, 0, {-3, -1, 9, 7}},
      {0, 0, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}},
      {INT_MIN, INT_MIN, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}},
      {0, 0, {3, 3, 3, 5}},  // empty
      {0, 0, {5, 1, 2, 4}},  // inverted
  };
  auto opaque = [](uint32_t s, uint32_t) { return s; };
  auto blend = [](uint32_t s, uint32_t d) { return AlphaOf(s) == 0 ? d : ReferenceBlend(s, d); };
  auto key = [](uint32_t s, uint32_t d) { return s == KeyColor ? d : s; };
  for (const Placement& p : placements) {
    SCOPED_TRACE(testing::Message()
                 << "at " << p.x << "," << p.y << " source " << p.source.left << "," << p.source.top
                 << "," << p.source.right << "," << p.source.bottom);
    const bool isWhole = p.source == whole;
    // The same-size target rectangle, where it can be written in int.
    const int64_t right = int64_t{p.x} + (int64_t{p.source.right} - p.source.left);
    const int64_t bottom = int64_t{p.y} + (int64_t{p.source.bottom} - p.source.top);
    const bool rectFits = right <= INT_MAX && bottom <= INT_MAX;
    const Rect targetRect{p.x, p.y, static_cast<int>(right), static_cast<int>(bottom)};

    if (isWhole) {
      Bitmap t = start;
      DrawPicture(t, p.x, p.y, picture);
      EXPECT_EQ(Pixels(t), Pixels(ReferenceDraw(start, p, picture, blend))) << "DrawPicture";
      t = start;
      DrawPicture(t, p.x, p.y, sprite);
      EXPECT_EQ(Pixels(t), Pixels(ReferenceDraw(start, p, picture, blend))) << "sprite";
      t = start;
      DrawBitmap(t, p.x, p.y, layer);
      EXPECT_EQ(Pixels(t), Pixels(ReferenceDraw(start, p, layer, opaque))) << "DrawBitmap";
    }
    {
      Bitmap t = start;
      DrawKeyedRect(t, p.x, p.y, runs, p.source);
      EXPECT_EQ(Pixels(t), Pixels(ReferenceDraw(start, p, layer, key))) << "DrawKeyedRect";
    }
    if (rectFits) {
      Bitmap t = start;
      CopyRect(t, targetRect, picture, p.source);
      EXPECT_EQ(Pixels(t), Pixels(ReferenceDraw(start, p, picture, blend))) << "CopyRect picture";
      t = start;
      CopyRect(t, targetRect, layer, p.source);  // a layer is copied opaquely, key or not
      EXPECT_EQ(Pixels(t), Pixels(ReferenceDraw(start, p, layer, opaque))) << "CopyRect layer";
    }
  }
}

// A keyed layer keeps exactly the pixels its picture draws keyed: the same frame at every
// placement, whatever the shape of its runs.
TEST(RasterKey, KeyedLayerDrawsAsItsPictureKeyed) {
  constexpr int kWidth = 7, kHeight = 5;
  const uint32_t drawn = Rgb(90, 40, 10);
  const uint32_t seeThroughKey = KeyColor & 0x00FFFFFFU;  // the key by colour, alpha 0
  struct Shape {
    const char* name;
    std::function<uint32_t(int x, int y)> pixel;
  };
  const Shape shapes[] = {
      {"all key", [](int, int) { return KeyColor; }},
      {"all drawn", [&](int x, int y) { return drawn + static_cast<uint32_t>(x + 8 * y); }},
      {"rows full and empty", [&](int x, int y) { return y % 2 == 0 ? KeyColor : drawn + x; }},
      {"key with other alpha",
       [&](int x, int y) { return (x + y) % 2 == 0 ? seeThroughKey : drawn; }},
      {"corners only",
       [&](int x, int y) {
         return (x == 0 || x == kWidth - 1) && (y == 0 || y == kHeight - 1) ? drawn + x : KeyColor;
       }},
      {"runs in every row",
       [&](int x, int y) { return x == y || x == y + 2 || x == 6 - y ? KeyColor : drawn + y; }},
  };
  Bitmap start(6, 4);
  for (int y = 0; y < start.Height(); ++y) {
    for (int x = 0; x < start.Width(); ++x)
      start.Set(x, y, Rgb(1, static_cast<uint8_t>(x), static_cast<uint8_t>(y)));
  }
  std::vector<Placement> placements;
  // Every edge and corner of the target cut, or not, by the whole layer and by part of it.
  for (int x : {-7, -6, -3, -1, 0, 1, 3, 5, 6}) {
    for (int y : {-5, -4, -2, 0, 1, 3, 4}) {
      placements.push_back({x, y, {0, 0, kWidth, kHeight}});
      placements.push_back({x, y, {2, 1, 6, 4}});
    }
  }
  placements.push_back({0, 0, {-2, -2, 3, 3}});  // source rectangle reaching past the layer
  placements.push_back({-1, 0, {-3, -1, 9, 7}});
  placements.push_back({INT_MIN, INT_MIN, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}});
  placements.push_back({0, 0, {3, 3, 3, 5}});  // empty
  for (const Shape& shape : shapes) {
    Bitmap picture(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) picture.Set(x, y, shape.pixel(x, y));
    }
    const KeyedLayer layer(picture, KeyColor);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const bool key = (picture.At(x, y) & 0x00FFFFFFU) == (KeyColor & 0x00FFFFFFU);
        ASSERT_EQ(layer.At(x, y), key ? KeyColor : picture.At(x, y))
            << shape.name << " at " << x << "," << y;
      }
    }
    // The picture drawn keyed, pixel by pixel.
    const auto keyed = [](uint32_t s, uint32_t d) {
      return (s & 0x00FFFFFFU) == (KeyColor & 0x00FFFFFFU) ? d : s;
    };
    for (const Placement& p : placements) {
      Bitmap byLayer = start;
      DrawKeyedRect(byLayer, p.x, p.y, layer, p.source);
      EXPECT_EQ(Pixels(byLayer), Pixels(ReferenceDraw(start, p, picture, keyed)))
          << shape.name << " at " << p.x << "," << p.y << " source " << p.source.left << ","
          << p.source.top << "," << p.source.right << "," << p.source.bottom;
    }
  }
}

TEST(RasterFill, FillsTheClippedRectangleOpaquely) {
  struct Case {
    Rect rect;
    int filled;
  };
  const Case cases[] = {
      {{0, 0, 5, 4}, 20},    {{-5, -5, 2, 2}, 4},
      {{3, 2, 100, 100}, 4}, {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, 20},
      {{2, 2, 2, 5}, 0},     {{4, 1, 2, 3}, 0},
      {{5, 0, 9, 4}, 0},     {{-3, -3, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    Bitmap target(5, 4, Rgb(1, 2, 3));
    FillRect(target, c.rect, Argb(0, 9, 8, 7));
    int filled = 0;
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 5; ++x) {
        const bool inside =
            x >= c.rect.left && x < c.rect.right && y >= c.rect.top && y < c.rect.bottom;
        EXPECT_EQ(target.At(x, y), inside ? Rgb(9, 8, 7) : Rgb(1, 2, 3)) << x << "," << y;
        filled += inside ? 1 : 0;
      }
    }
    EXPECT_EQ(filled, c.filled);
  }
}

TEST(RasterStretch, EnlargingTwiceMakesExactBlocks) {
  std::mt19937 rng(3);
  Bitmap source(5, 3);
  FillRandom(source, rng, [](uint32_t r) { return r | 0xFF000000U; });
  Bitmap target(10, 6);
  CopyRect(target, target.Bounds(), source, source.Bounds());
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 10; ++x)
      EXPECT_EQ(target.At(x, y), source.At(x / 2, y / 2)) << x << "," << y;
  }
}

TEST(RasterStretch, SqueezingHalvesAveragesBlocksExactly) {
  std::mt19937 rng(4);
  Bitmap source(8, 6);
  Bitmap expected(4, 3);
  for (int by = 0; by < 3; ++by) {
    for (int bx = 0; bx < 4; ++bx) {
      const auto base = [&] { return static_cast<uint8_t>(rng() % 240); };
      const uint8_t r = base(), g = base(), b = base();
      // The four pixels of a block differ by 0, 4, 8, 12: their mean is base + 6.
      for (int k = 0; k < 4; ++k) {
        const auto up = [&](uint8_t v) { return static_cast<uint8_t>(v + 4 * k); };
        source.Set(2 * bx + k % 2, 2 * by + k / 2, Rgb(up(r), up(g), up(b)));
      }
      expected.Set(bx, by,
                   Rgb(static_cast<uint8_t>(r + 6), static_cast<uint8_t>(g + 6),
                       static_cast<uint8_t>(b + 6)));
    }
  }
  Bitmap target(4, 3);
  CopyRect(target, target.Bounds(), source, source.Bounds());
  EXPECT_EQ(Pixels(target), Pixels(expected));
}

// Sizes the program uses (title, plaque) and odd ratios in both directions.
TEST(RasterStretch, SolidStaysSolidAndCoverageAddsUp) {
  struct Case {
    int sourceWidth, sourceHeight, targetWidth, targetHeight;
  };
  const Case cases[] = {{1200, 800, 1000, 700}, {130, 50, 103, 50}, {3, 3, 7, 5},
                        {7, 1, 2, 1},           {1, 1, 5, 5},       {130, 1, 103, 1}};
  std::mt19937 rng(5);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sourceWidth << "x" << c.sourceHeight << " -> "
                                    << c.targetWidth << "x" << c.targetHeight);
    const Rect to{0, 0, c.targetWidth, c.targetHeight};
    Bitmap solid(c.sourceWidth, c.sourceHeight, Rgb(37, 201, 99));
    Bitmap target(c.targetWidth, c.targetHeight, Rgb(1, 1, 1));
    CopyRect(target, to, solid, solid.Bounds());
    EXPECT_EQ(Pixels(target), std::vector<uint32_t>(Pixels(target).size(), Rgb(37, 201, 99)));

    // The mean level survives the resampling up to the rounding of each target pixel.
    Bitmap noise(c.sourceWidth, c.sourceHeight);
    FillRandom(noise, rng, [](uint32_t r) { return Grey(static_cast<uint8_t>(r)); });
    CopyRect(target, to, noise, noise.Bounds());
    double sourceSum = 0;
    double targetSum = 0;
    for (uint32_t p : Pixels(noise)) sourceSum += RedOf(p);
    for (uint32_t p : Pixels(target)) targetSum += RedOf(p);
    const double targetCount = double(c.targetWidth) * c.targetHeight;
    const double scaled = sourceSum * targetCount / (double(c.sourceWidth) * c.sourceHeight);
    EXPECT_NEAR(targetSum, scaled, 0.5 * targetCount + 1);
  }
}

// 130 -> 103: 65 source columns map to 51.5 target columns.
TEST(RasterStretch, PlaqueSqueezeKeepsEdgesInPlace) {
  Bitmap halves(130, 2, Grey(0));
  FillRect(halves, {65, 0, 130, 2}, Grey(255));
  Bitmap target(103, 2);
  CopyRect(target, target.Bounds(), halves, halves.Bounds());
  for (int x = 0; x < 103; ++x) {
    const uint32_t expected = x < 51 ? Grey(0) : x == 51 ? Grey(128) : Grey(255);
    EXPECT_EQ(target.At(x, 1), expected) << x;
  }

  // One bright column at each end: each lands only in the first or last target column,
  // with the share 103 / 130 of a target pixel's area.
  Bitmap ends(130, 1, Grey(0));
  ends.Set(0, 0, Grey(255));
  ends.Set(129, 0, Grey(255));
  Bitmap row(103, 1);
  CopyRect(row, row.Bounds(), ends, ends.Bounds());
  EXPECT_EQ(row.At(0, 0), Grey(202));
  EXPECT_EQ(row.At(1, 0), Grey(0));
  EXPECT_EQ(row.At(101, 0), Grey(0));
  EXPECT_EQ(row.At(102, 0), Grey(202));
}

TEST(RasterStretch, PictureIsResampledPremultiplied) {
  // Half opaque red, half invisible green, squeezed into one pixel over blue: the green
  // must not bleed in.
  Picture picture(2, 1);
  picture.Set(0, 0, Argb(255, 255, 0, 0));
  picture.Set(1, 0, Argb(0, 0, 255, 0));
  Bitmap target(1, 1, Rgb(0, 0, 255));
  CopyRect(target, {0, 0, 1, 1}, picture, picture.Bounds());
  EXPECT_EQ(target.At(0, 0), Rgb(128, 0, 128));

  Picture clear(9, 7, Argb(0, 255, 255, 255));
  Bitmap under(4, 4, Rgb(5, 6, 7));
  CopyRect(under, under.Bounds(), clear, clear.Bounds());
  EXPECT_EQ(Pixels(under), std::vector<uint32_t>(16, Rgb(5, 6, 7)));

  // An opaque picture resamples exactly like a layer with the same pixels.
  std::mt19937 rng(6);
  Picture opaque(13, 11);
  FillRandom(opaque, rng, [](uint32_t r) { return r | 0xFF000000U; });
  Bitmap layer(13, 11);
  for (int y = 0; y < 11; ++y) {
    for (int x = 0; x < 13; ++x) layer.Set(x, y, opaque.At(x, y));
  }
  Bitmap fromPicture(10, 17);
  Bitmap fromLayer(10, 17);
  CopyRect(fromPicture, fromPicture.Bounds(), opaque, opaque.Bounds());
  CopyRect(fromLayer, fromLayer.Bounds(), layer, layer.Bounds());
  EXPECT_EQ(Pixels(fromPicture), Pixels(fromLayer));
}

// Rectangles reaching past either grid, along one axis; each case runs horizontally and
// vertically. Source pixels are grey 10, 20, 30, 40; 0 marks a target pixel left unchanged.
TEST(RasterStretch, RectanglesPastTheGridsClipInProportion) {
  struct Span {
    int lo, hi;
  };
  struct Case {
    Span source;
    Span target;
    std::vector<int> expected;  // the 16 target pixels
  };
  const std::vector<Case> cases = {
      {{0, 4}, {0, 8}, {10, 10, 20, 20, 30, 30, 40, 40, 0, 0, 0, 0, 0, 0, 0, 0}},
      {{-4, 4}, {0, 16}, {0, 0, 0, 0, 0, 0, 0, 0, 10, 10, 20, 20, 30, 30, 40, 40}},
      {{2, 6}, {0, 2}, {35, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      // The first target pixel covers source [-1, 1): centred on the grid, it keeps 10 only.
      {{-1, 3}, {0, 2}, {10, 25, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {{-2, 2}, {0, 1}, {15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {{-3, 1}, {0, 1}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {{0, 4}, {-8, 8}, {30, 30, 30, 30, 40, 40, 40, 40, 0, 0, 0, 0, 0, 0, 0, 0}},
      {{0, 4}, {12, 20}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 10, 20, 20}},
      {{3, 5}, {0, 3}, {40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {{2, 2}, {0, 4}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {{3, 1}, {0, 4}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {{0, 4}, {4, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      // Beyond the resampling range nothing is drawn; a same-size copy of any span works.
      {{INT_MIN, INT_MAX}, {0, 4}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {{INT_MIN, INT_MAX},
       {INT_MIN, INT_MAX},
       {10, 20, 30, 40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  const uint8_t values[] = {10, 20, 30, 40};
  for (const bool vertical : {false, true}) {
    // Along the other axis the copy is the identity of a single row or column.
    const auto along = [vertical](Span s) {
      return vertical ? Rect{0, s.lo, 1, s.hi} : Rect{s.lo, 0, s.hi, 1};
    };
    Bitmap source(vertical ? 1 : 4, vertical ? 4 : 1);
    Picture picture(source.Width(), source.Height());
    for (int i = 0; i < 4; ++i) {
      source.Set(vertical ? 0 : i, vertical ? i : 0, Grey(values[i]));
      picture.Set(vertical ? 0 : i, vertical ? i : 0, Grey(values[i]));
    }
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message()
                   << (vertical ? "vertical" : "horizontal") << " source " << c.source.lo << ".."
                   << c.source.hi << " target " << c.target.lo << ".." << c.target.hi);
      std::vector<uint32_t> expected;
      for (int v : c.expected) expected.push_back(Grey(static_cast<uint8_t>(v)));
      Bitmap target(vertical ? 1 : 16, vertical ? 16 : 1, Grey(0));
      CopyRect(target, along(c.target), source, along(c.source));
      EXPECT_EQ(Pixels(target), expected) << "layer";
      target = Bitmap(target.Width(), target.Height(), Grey(0));
      CopyRect(target, along(c.target), picture, along(c.source));
      EXPECT_EQ(Pixels(target), expected) << "picture";
    }
  }
}

}  // namespace
