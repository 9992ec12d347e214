#include "platform/picture/sprite_picture.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/picture/raster.h"

namespace {

std::vector<uint32_t> Pixels(const PixelGrid& grid) {
  return {grid.Data(), grid.Data() + static_cast<size_t>(grid.Width()) * grid.Height()};
}

// A character-like frame: empty margins, an opaque body with soft rims, a few faint
// pixels and holes, and empty pixels whose colour is not black (which must never show).
Picture CharacterFrame(uint32_t seed) {
  std::mt19937 rng(seed);
  Picture picture(37, 29);
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const auto r = static_cast<uint32_t>(rng());
      const int dx = x - 18;
      const int dy = y - 14;
      const int distance = dx * dx + dy * dy;
      uint32_t alpha = 0;
      if (distance < 80) {
        alpha = r % 13 == 0 ? 0U : 255U;  // holes in the body
      } else if (distance < 150) {
        alpha = 1U + r % 254U;  // the soft rim
      } else if (r % 31 == 0) {
        alpha = 1U + r % 9U;  // faint specks far out
      }
      picture.Set(x, y, (alpha << 24U) | (r & 0x00FFFFFFU));
    }
  }
  for (int x = 0; x < picture.Width(); ++x) {
    picture.Set(x, 0, Argb(255, 10, 20, 30));  // a row opaque edge to edge
    picture.Set(x, 1, 0x00FFFFFFU);            // a row with nothing to draw
  }
  return picture;
}

// Black pixels of the same alphas: the form a shadow takes.
Picture Blackened(Picture picture) {
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) picture.Set(x, y, picture.At(x, y) & 0xFF000000U);
  }
  return picture;
}

// Every pixel that draws anything is kept as it was.
TEST(SpritePicture, KeepsEveryVisiblePixel) {
  for (const Picture& picture : {CharacterFrame(1), Blackened(CharacterFrame(2))}) {
    const SpritePicture sprite(picture);
    ASSERT_EQ(sprite.Width(), picture.Width());
    ASSERT_EQ(sprite.Height(), picture.Height());
    for (int y = 0; y < picture.Height(); ++y) {
      for (int x = 0; x < picture.Width(); ++x) {
        const uint32_t pixel = picture.At(x, y);
        if (AlphaOf(pixel) != 0) {
          EXPECT_EQ(sprite.At(x, y), pixel) << x << "," << y;
        }
      }
    }
  }
}

// Drawing through the sprite equals drawing the full picture wherever the target cuts
// it: through opaque and blended stretches, at each edge and corner, wholly outside.
TEST(SpritePicture, DrawsLikeTheFullPictureAtEveryClip) {
  struct Placement {
    int x;
    int y;
    const char* what;
  };
  const Placement placements[] = {
      {5, 4, "wholly inside"},
      {-1, 3, "one column cut on the left"},
      {-17, 3, "left edge through the body"},
      {-36, 3, "only the last column left"},
      {-37, 3, "just past the left edge"},
      {23, 3, "right edge through the body"},
      {47, 3, "only the first column left"},
      {48, 3, "just past the right edge"},
      {5, -13, "top edge through the body"},
      {5, -28, "only the last row left"},
      {5, 23, "bottom edge through the body"},
      {5, 37, "only the first row left"},
      {-20, -15, "top left corner"},
      {30, -15, "top right corner"},
      {-20, 25, "bottom left corner"},
      {30, 25, "bottom right corner"},
      {INT_MIN, INT_MIN, "far outside"},
      {INT_MAX, 0, "far right"},
  };
  std::mt19937 rng(5);
  Bitmap start(48, 38);
  for (int y = 0; y < start.Height(); ++y) {
    for (int x = 0; x < start.Width(); ++x)
      start.Set(x, y, static_cast<uint32_t>(rng()) | 0xFF000000U);
  }
  Bitmap small(20, 12);  // smaller than the picture: cut on every side at once
  for (int y = 0; y < small.Height(); ++y) {
    for (int x = 0; x < small.Width(); ++x)
      small.Set(x, y, Rgb(static_cast<uint8_t>(x * 9), 40, 200));
  }
  for (const Picture& picture : {CharacterFrame(3), Blackened(CharacterFrame(4))}) {
    const SpritePicture sprite(picture);
    for (const Placement& p : placements) {
      Bitmap expected = start;
      DrawPicture(expected, p.x, p.y, picture);
      Bitmap drawn = start;
      DrawPicture(drawn, p.x, p.y, sprite);
      EXPECT_EQ(Pixels(drawn), Pixels(expected)) << p.what << (sprite.Black() ? ", black" : "");
    }
    for (int x = -10; x <= 0; ++x) {
      Bitmap expected = small;
      DrawPicture(expected, x, -x, picture);
      Bitmap drawn = small;
      DrawPicture(drawn, x, -x, sprite);
      EXPECT_EQ(Pixels(drawn), Pixels(expected)) << "larger than the target, at " << x;
    }
  }
}

// What a sprite reports as drawn holds every pixel that shows, stays inside the picture,
// and is empty when nothing shows: a repaint trusts it to find what a frame changed.
TEST(SpritePicture, DrawnHoldsEveryVisiblePixel) {
  Picture speck(12, 8, 0x00FFFFFFU);
  speck.Set(5, 3, Argb(40, 200, 10, 10));
  Picture corners(9, 9, 0);
  corners.Set(0, 8, Argb(255, 1, 1, 1));
  corners.Set(8, 0, Argb(1, 1, 1, 1));
  struct Case {
    const char* name;
    Picture picture;
  };
  const Case cases[] = {{"character", CharacterFrame(3)},
                        {"shadow", Blackened(CharacterFrame(4))},
                        {"one faint pixel", speck},
                        {"opposite corners", corners},
                        {"nothing to draw", Picture(6, 5, 0x00FFFFFFU)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SpritePicture sprite(c.picture);
    const Rect drawn = sprite.Drawn();
    EXPECT_EQ(Intersection(drawn, sprite.Bounds()), drawn);
    Rect visible;
    for (int y = 0; y < c.picture.Height(); ++y) {
      for (int x = 0; x < c.picture.Width(); ++x) {
        if (AlphaOf(c.picture.At(x, y)) != 0) visible = Union(visible, {x, y, x + 1, y + 1});
      }
    }
    EXPECT_EQ(Intersection(visible, drawn), visible);
    EXPECT_EQ(drawn.Empty(), visible.Empty());
  }
  EXPECT_EQ(SpritePicture(speck).Drawn().top, 3);
  EXPECT_EQ(SpritePicture(speck).Drawn().bottom, 4);
}

TEST(SpritePicture, AnEmptyPictureDrawsNothing) {
  const SpritePicture sprite{Picture()};
  EXPECT_TRUE(sprite.Empty());
  Bitmap target(4, 4, Rgb(1, 2, 3));
  DrawPicture(target, 0, 0, sprite);
  EXPECT_EQ(Pixels(target), Pixels(Bitmap(4, 4, Rgb(1, 2, 3))));
  const SpritePicture blank(Picture(9, 3, 0x00FFFFFFU));
  DrawPicture(target, -2, 1, blank);
  EXPECT_EQ(Pixels(target), Pixels(Bitmap(4, 4, Rgb(1, 2, 3))));
}

}  // namespace
