#include "platform/shown_scene.h"

#include <gtest/gtest.h>

#include <span>
#include <vector>

namespace {

// A 70 x 40 scene is three tiles across (the last 6 wide) and two down (the last 8 high).
// Every part of the scene may have changed.
const Rect kEverything[] = {{0, 0, 70, 40}};
const std::span<const Rect> all(kEverything);

TEST(ShownScene, SendsOnlyTheTilesThatChanged) {
  ShownScene shown;
  Bitmap scene(70, 40, Rgb(1, 2, 3));
  EXPECT_FALSE(shown.Update(scene, 100, 50, all)) << "the first scene is drawn whole";

  auto unchanged = shown.Update(scene, 100, 50, all);
  ASSERT_TRUE(unchanged);
  EXPECT_TRUE(unchanged->empty());

  scene.Set(0, 0, Rgb(9, 9, 9));
  scene.Set(69, 39, Rgb(9, 9, 9));
  auto changed = shown.Update(scene, 100, 50, all);
  ASSERT_TRUE(changed);
  EXPECT_EQ(*changed, (std::vector<Rect>{{100, 50, 132, 82}, {164, 82, 170, 90}}));
  EXPECT_EQ(shown.Pixels().At(69, 39), Rgb(9, 9, 9)) << "the shown copy follows the scene";

  auto again = shown.Update(scene, 100, 50, all);
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->empty());
}

// Only tiles meeting the changed areas are looked at; areas reaching past the scene are
// cut at its edges.
TEST(ShownScene, ComparesOnlyTheTilesThatTheChangedAreasMeet) {
  ShownScene shown;
  Bitmap scene(70, 40, Rgb(1, 2, 3));
  shown.Update(scene, 0, 0, all);
  scene.Set(5, 5, Rgb(9, 9, 9));    // tile (0, 0)
  scene.Set(40, 35, Rgb(9, 9, 9));  // tile (1, 1)
  scene.Set(69, 0, Rgb(9, 9, 9));   // tile (2, 0)
  const std::vector<Rect> changed = {{31, 33, 33, 34}, {60, -20, 90, 1}, {-5, 100, 10, 120}};
  auto tiles = shown.Update(scene, 0, 0, changed);
  ASSERT_TRUE(tiles);
  EXPECT_EQ(*tiles, (std::vector<Rect>{{64, 0, 70, 32}, {32, 32, 64, 40}}));
  EXPECT_EQ(shown.Pixels().At(5, 5), Rgb(1, 2, 3)) << "an unlisted tile is not taken over";
  auto later = shown.Update(scene, 0, 0, std::vector<Rect>{{0, 0, 1, 1}});
  ASSERT_TRUE(later);
  EXPECT_EQ(*later, (std::vector<Rect>{{0, 0, 32, 32}}));
}

TEST(ShownScene, AnotherSizeOrPlaceIsDrawnWhole) {
  ShownScene shown;
  const Bitmap scene(70, 40);
  shown.Update(scene, 0, 0, all);
  EXPECT_FALSE(shown.Update(scene, 1, 0, all));
  EXPECT_FALSE(shown.Update(Bitmap(71, 40), 1, 0, all));
  EXPECT_EQ(shown.Left(), 1);
  EXPECT_EQ(shown.Pixels().Width(), 71);
  EXPECT_TRUE(shown.Update(Bitmap(71, 40), 1, 0, all));
}

}  // namespace
