/*
 * Checks the scaler's pixels against results that can be worked out separately: exact blocks at
 * whole factors, averages at fractional ones, and the output of CopyRect for the same stretch. The
 * later tests turn to partial redraws, where Reach says which shown pixels a scene change can
 * touch and Draw fills just those. Scenes come from a seeded generator, so a failure repeats with
 * the same pixels.
 */
#include "platform/present/scene_scaler.h"

#include <gtest/gtest.h>

#include "platform/picture/raster.h"

namespace {

Bitmap Noise(int width, int height, uint32_t seed) {
  Bitmap scene(width, height);
  uint32_t state = seed;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Unsigned arithmetic wraps at 32 bits, so the sequence is the same on every run. The state
      // itself keeps its top byte; alpha is forced to opaque only in the stored pixel.
      state = state * 1664525U + 1013904223U;
      scene.Set(x, y, state | 0xFF000000U);
    }
  }
  return scene;
}

Bitmap Shown(const SceneScaler& scaler, const Bitmap& scene) {
  Bitmap out(scaler.Width(), scaler.Height());
  scaler.Draw(scene, out.Bounds(), out.Data(), out.Width());
  return out;
}

// Whole and fractional factors, with 0.4 as the one that shrinks the scene.
constexpr double kScales[] = {1.0, 2.0, 3.0, 1.5, 0.4, 1080 / 700.0, 1.25};

TEST(SceneScaler, WholeFactorsMakeExactBlocks) {
  const Bitmap scene = Noise(5, 4, 1);
  for (const int factor : {1, 2, 3}) {
    const SceneScaler scaler(5, 4, factor);
    const Bitmap shown = Shown(scaler, scene);
    ASSERT_EQ(shown.Width(), 5 * factor);
    ASSERT_EQ(shown.Height(), 4 * factor);
    for (int y = 0; y < shown.Height(); ++y) {
      for (int x = 0; x < shown.Width(); ++x) {
        // Integer division finds the source pixel: at factor 3, shown columns 6 to 8 all come from
        // scene column 2.
        ASSERT_EQ(shown.At(x, y), scene.At(x / factor, y / factor))
            << factor << ": " << x << "," << y;
      }
    }
  }
}

TEST(SceneScaler, FractionalFactorsAverageTheCoveredPixels) {
  // A flat colour stays exactly itself, however the shares round.
  for (const double scale : kScales) {
    const Bitmap flat(30, 20, Rgb(201, 13, 77));
    const Bitmap shown = Shown(SceneScaler(30, 20, scale), flat);
    for (int y = 0; y < shown.Height(); ++y) {
      for (int x = 0; x < shown.Width(); ++x) ASSERT_EQ(shown.At(x, y), Rgb(201, 13, 77)) << scale;
    }
  }
  // At one half each shown pixel is the mean of a 2 x 2 block; at 1.5 the shown pixel in
  // the middle of three covers halves of two scene pixels.
  Bitmap checker(2, 2, Rgb(0, 0, 0));
  checker.Set(1, 0, Rgb(255, 255, 255));
  checker.Set(0, 1, Rgb(255, 255, 255));
  // Two black and two white pixels average 510 / 4 = 127.5, which must round up to 128.
  EXPECT_EQ(Shown(SceneScaler(2, 2, 0.5), checker).At(0, 0), Rgb(128, 128, 128));
  Bitmap pair(2, 1, Rgb(0, 0, 0));
  pair.Set(1, 0, Rgb(200, 100, 50));
  const Bitmap wide = Shown(SceneScaler(2, 1, 1.5), pair);
  EXPECT_EQ(wide.At(0, 0), Rgb(0, 0, 0));
  // Shown pixel 1 spans 0.67 to 1.33 in scene units, a third of a pixel on either side of the
  // border, so the two colours weigh the same and 200 becomes 100.
  EXPECT_EQ(wide.At(1, 0), Rgb(100, 50, 25));
  EXPECT_EQ(wide.At(2, 0), Rgb(200, 100, 50));
}

// The window's picture of the scene and a stretched copy of it are one filter's work.
TEST(SceneScaler, FractionalFactorsShowTheSceneAsAStretchedCopyDoes) {
  const Bitmap scene = Noise(40, 30, 3);
  for (const double scale : kScales) {
    const SceneScaler scaler(40, 30, scale);
    Bitmap stretched(scaler.Width(), scaler.Height());
    CopyRect(stretched, stretched.Bounds(), scene, scene.Bounds());
    const Bitmap shown = Shown(scaler, scene);
    for (int y = 0; y < shown.Height(); ++y) {
      for (int x = 0; x < shown.Width(); ++x) {
        ASSERT_EQ(shown.At(x, y), stretched.At(x, y)) << scale << ": " << x << "," << y;
      }
    }
  }
}

TEST(SceneScaler, APartDrawnAloneMatchesTheWholeAndAChangeStaysInItsReach) {
  for (const double scale : kScales) {
    const SceneScaler scaler(40, 30, scale);
    // Made anew for each scale because the change below is painted into it.
    Bitmap scene = Noise(40, 30, 7);
    const Bitmap before = Shown(scaler, scene);

    const Rect changed{11, 5, 19, 13};
    for (int y = changed.top; y < changed.bottom; ++y) {
      for (int x = changed.left; x < changed.right; ++x) scene.Set(x, y, Rgb(255, 0, 255));
    }
    const Bitmap after = Shown(scaler, scene);
    const Rect reach = scaler.Reach(changed);

    // Starts from the old picture and redraws the reach alone. A pixel that changed outside the
    // reach would keep its old colour and fail the comparison.
    Bitmap patched = before;
    // The pointer is where the reach's top left pixel goes, while the stride stays that of the
    // whole picture.
    scaler.Draw(scene, reach, patched.Row(reach.top) + reach.left, patched.Width());
    for (int y = 0; y < after.Height(); ++y) {
      for (int x = 0; x < after.Width(); ++x) {
        ASSERT_EQ(patched.At(x, y), after.At(x, y)) << scale << ": " << x << "," << y;
      }
    }
  }
}

TEST(SceneScaler, ReachIsClippedToTheScene) {
  for (const double scale : kScales) {
    const SceneScaler scaler(40, 30, scale);
    // Sticks out to the left and below, overlapping the 40 x 30 scene only in columns 0 to 4 and
    // rows 25 to 29.
    const Rect reach = scaler.Reach({-10, 25, 5, 90});
    EXPECT_GE(reach.left, 0) << scale;
    EXPECT_LE(reach.bottom, scaler.Height()) << scale;
    EXPECT_FALSE(reach.Empty()) << scale;
    // Begins at column 50, beyond the scene's 40, so nothing is left after clipping.
    EXPECT_TRUE(scaler.Reach({50, 0, 60, 10}).Empty()) << scale;
  }
}

}  // namespace
