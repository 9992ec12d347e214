#include "platform/present/presented_scene.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A scene taken again in the same size and place needs only its changed parts drawn; one of
// another size or place, or the first, needs all of it.
TEST(PresentedScene, OnlyTheSameSizeAndPlaceKeepWhatIsShown) {
  PresentedScene presented(2.0);
  EXPECT_TRUE(presented.Area().Empty());
  const Bitmap scene(10, 6);
  const Bitmap other(10, 6);
  const Bitmap wider(12, 6);
  EXPECT_FALSE(presented.Take(scene, 3, 4));
  EXPECT_EQ(presented.Area(), (Rect{3, 4, 23, 16}));
  EXPECT_TRUE(presented.Take(scene, 3, 4));
  EXPECT_TRUE(presented.Take(other, 3, 4));  // another bitmap of the same size
  EXPECT_FALSE(presented.Take(other, 3, 5));
  EXPECT_FALSE(presented.Take(wider, 3, 5));
  EXPECT_EQ(presented.Area(), (Rect{3, 5, 27, 17}));
}

// Changed parts are scaled, moved to the scene's place in the window, cut at the scene's
// edges and merged where they overlap.
TEST(PresentedScene, ChangedPartsReachScaledWindowAreas) {
  PresentedScene presented(2.0);
  const Bitmap scene(10, 6);
  presented.Take(scene, 3, 4);
  const std::vector<Rect> changed = {{1, 1, 3, 3}, {1, 2, 3, 4}, {8, 5, 12, 9}, {20, 0, 25, 2}};
  EXPECT_EQ(presented.Reached(changed), (std::vector<Rect>{{5, 6, 9, 12}, {19, 14, 23, 16}}));
}

// Restoring a window area writes the scene where it lies and opaque black around it; a
// scene shown at its own size can also be copied as it is.
TEST(PresentedScene, RestoreDrawsTheSceneAndBlackAroundIt) {
  Bitmap scene(3, 2, Rgb(9, 8, 7));
  scene.Set(2, 1, Rgb(1, 2, 3));
  PresentedScene presented;
  presented.Take(scene, 1, 1);
  EXPECT_EQ(presented.UnscaledScene(), &scene);
  Bitmap window(5, 4, Rgb(200, 200, 200));
  presented.Restore({0, 0, 5, 4}, window.Data(), window.Width());
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 5; ++x) {
      const bool inside = x >= 1 && x < 4 && y >= 1 && y < 3;
      EXPECT_EQ(window.At(x, y), inside ? scene.At(x - 1, y - 1) : Rgb(0, 0, 0)) << x << "," << y;
    }
  }
  // A part of the window only: its own pixels, at its own stride.
  Bitmap part(2, 2, Rgb(200, 200, 200));
  presented.Restore({3, 2, 5, 4}, part.Data(), part.Width());
  EXPECT_EQ(part.At(0, 0), Rgb(1, 2, 3));
  EXPECT_EQ(part.At(1, 0), Rgb(0, 0, 0));
  EXPECT_EQ(part.At(0, 1), Rgb(0, 0, 0));

  presented = PresentedScene(2.0);
  presented.Take(scene, 0, 0);
  EXPECT_EQ(presented.UnscaledScene(), nullptr);
}

}  // namespace
