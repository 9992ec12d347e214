#include "tools/artgen/figures/kills/staging.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "assets/catalogue.h"

namespace {

using character_art::AbayToVictim;
using character_art::VictimToAbay;

// Facing up the victim stands above abay, facing left to his left; a point carried from
// one frame to the other and back lands where it started.
TEST(KillStagingTest, VictimFrameLiesAboveOrLeftOfAbays) {
  const Point above = VictimToAbay({0, 0}, true);
  const Point left = VictimToAbay({0, 0}, false);
  EXPECT_EQ(above.x, 0);
  EXPECT_LT(above.y, 0);
  EXPECT_LT(left.x, 0);
  EXPECT_EQ(left.y, 0);
  for (const bool up : {true, false}) {
    const Point p{12.5, -30};
    const Point back = AbayToVictim(VictimToAbay(p, up), up);
    EXPECT_EQ(back.x, p.x) << up;
    EXPECT_EQ(back.y, p.y) << up;
  }
}

// The victim's picture leaves out exactly the square that abay's picture covers: painted
// through the clip, the pixels on the two sides of that square's edge differ.
TEST(KillStagingTest, ClipEndsWhereAbaysPictureBegins) {
  for (const bool up : {true, false}) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kCharacterFrameSize, kCharacterFrameSize);
    cairo_t* cr = cairo_create(surface);
    character_art::ClipOutAbayPicture(cr, up);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const auto alphaAt = [&](int x, int y) {
      const unsigned char* data = cairo_image_surface_get_data(surface);
      const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface);
      return *reinterpret_cast<const uint32_t*>(data + y * stride + std::ptrdiff_t{x} * 4) >> 24;
    };
    // Abay's frame begins at this corner of the victim's.
    const Point corner = AbayToVictim({0, 0}, up);
    const int x = static_cast<int>(corner.x);
    const int y = static_cast<int>(corner.y);
    if (up) {
      EXPECT_EQ(alphaAt(44, y - 1), 255U);
      EXPECT_EQ(alphaAt(44, y), 0U);
      EXPECT_EQ(alphaAt(kCharacterFrameSize - 1, kCharacterFrameSize - 1), 0U);
    } else {
      EXPECT_EQ(alphaAt(x - 1, 44), 255U);
      EXPECT_EQ(alphaAt(x, 44), 0U);
      EXPECT_EQ(alphaAt(kCharacterFrameSize - 1, 0), 0U);
    }
    EXPECT_EQ(alphaAt(0, 0), 255U) << "the victim's own corner stays";
    cairo_surface_destroy(surface);
  }
}

// A point of the figure follows the staging the frame is drawn with: turned clockwise
// (screen rows grow downwards) about the pivot, squashed towards it, then shifted.
TEST(KillStagingTest, StagedPointsFollowTheFigure) {
  struct Case {
    character_art::Staging staging;
    Point point;
    Point expected;
  };
  const Case cases[] = {
      {{}, {30, 50}, {30, 50}},
      {{.rotation = 90, .pivotX = 44, .pivotY = 86}, {54, 86}, {44, 96}},
      {{.rotation = -90, .pivotX = 44, .pivotY = 86}, {54, 86}, {44, 76}},
      {{.pivotX = 44, .pivotY = 86, .squash = 0.5}, {44, 66}, {44, 76}},
      {{.shiftX = 3, .shiftY = -4}, {10, 10}, {13, 6}},
      {{.rotation = 180, .pivotX = 40, .pivotY = 40, .squash = 0.5, .shiftX = 1},
       {40, 20},
       {41, 50}},
  };
  for (const Case& c : cases) {
    const Point p = character_art::StagedPoint(c.staging, c.point);
    EXPECT_NEAR(p.x, c.expected.x, 1e-9) << c.point.x << "," << c.point.y;
    EXPECT_NEAR(p.y, c.expected.y, 1e-9) << c.point.x << "," << c.point.y;
  }
}

// Keyed numbers meet their keys exactly, hold before the first and after the last, and
// ease in between.
TEST(KillStagingTest, KeyedNumbersMeetTheirKeys) {
  using character_art::ValueAt;
  using character_art::ValueKey;
  const ValueKey keys[] = {{3, 0}, {7, 10}, {9, 10}, {11, -4}};
  struct Case {
    double frame;
    double value;
  };
  for (const Case& c : {Case{1, 0}, Case{3, 0}, Case{5, 5}, Case{7, 10}, Case{8, 10}, Case{9, 10},
                        Case{10, 3}, Case{11, -4}, Case{30, -4}}) {
    EXPECT_DOUBLE_EQ(ValueAt(keys, c.frame), c.value) << c.frame;
  }
  EXPECT_LT(ValueAt(keys, 4), 2.5) << "a quarter of the way in time is less in value";
  EXPECT_EQ(ValueAt({}, 5), 0);
  const ValueKey one[] = {{4, 6}};
  EXPECT_EQ(ValueAt(one, 1), 6);
  EXPECT_EQ(ValueAt(one, 9), 6);
}

}  // namespace
