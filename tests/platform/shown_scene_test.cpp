#include "platform/shown_scene.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A 70 x 40 scene is three tiles across (the last 6 wide) and two down (the last 8 high).
TEST(ShownScene, SendsOnlyTheTilesThatChanged) {
  ShownScene shown;
  Bitmap scene(70, 40, Rgb(1, 2, 3));
  EXPECT_FALSE(shown.Update(scene, 100, 50)) << "the first scene is drawn whole";

  auto unchanged = shown.Update(scene, 100, 50);
  ASSERT_TRUE(unchanged);
  EXPECT_TRUE(unchanged->empty());

  scene.Set(0, 0, Rgb(9, 9, 9));
  scene.Set(69, 39, Rgb(9, 9, 9));
  auto changed = shown.Update(scene, 100, 50);
  ASSERT_TRUE(changed);
  EXPECT_EQ(*changed, (std::vector<Rect>{{100, 50, 132, 82}, {164, 82, 170, 90}}));
  EXPECT_EQ(shown.Pixels().At(69, 39), Rgb(9, 9, 9)) << "the shown copy follows the scene";

  auto again = shown.Update(scene, 100, 50);
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->empty());
}

TEST(ShownScene, AnotherSizeOrPlaceIsDrawnWhole) {
  ShownScene shown;
  const Bitmap scene(70, 40);
  shown.Update(scene, 0, 0);
  EXPECT_FALSE(shown.Update(scene, 1, 0));
  EXPECT_FALSE(shown.Update(Bitmap(71, 40), 1, 0));
  EXPECT_EQ(shown.Left(), 1);
  EXPECT_EQ(shown.Pixels().Width(), 71);
  EXPECT_TRUE(shown.Update(Bitmap(71, 40), 1, 0));
}

}  // namespace
