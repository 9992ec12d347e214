/*
 * Runs a table of scales through SurfaceScale and checks both the buffer size it computes and the
 * scale it declares.
 */
#include "platform/wayland/surface_scale.h"

#include <gtest/gtest.h>

namespace {

TEST(SurfaceScale, GivesBufferPixelsExactAtCommonFractionalScales) {
  struct Case {
    const char* what;
    SurfaceScale scale;
    ScreenSize logical;
    ScreenSize pixels;
    double declared;
  };
  // The first number of a scale counts 120ths, so 180 means 1.5; at 0 the second number is used
  // instead. For the odd size, 1001 * 1.5 = 1501.5 becomes 1502 and 3 * 1.5 = 4.5 becomes 5.
  const Case cases[] = {
      {"1.5 of a 1920x1080 output", {180, 2}, {1280, 720}, {1920, 1080}, 1.5},
      {"1.25 of a 1920x1080 output", {150, 2}, {1536, 864}, {1920, 1080}, 1.25},
      {"1.25 of a 2560x1440 output", {150, 2}, {2048, 1152}, {2560, 1440}, 1.25},
      // Half a pixel rounds away from zero, as the compositor rounds back.
      {"1.5 of an odd size", {180, 1}, {1001, 3}, {1502, 5}, 1.5},
      {"no fraction: the whole scale", {0, 2}, {1920, 1080}, {3840, 2160}, 2.0},
      {"no fraction, unscaled", {0, 1}, {1366, 768}, {1366, 768}, 1.0},
  };
  for (const Case& c : cases) {
    const ScreenSize pixels = c.scale.Pixels(c.logical);
    EXPECT_EQ(pixels.width, c.pixels.width) << c.what;
    EXPECT_EQ(pixels.height, c.pixels.height) << c.what;
    EXPECT_DOUBLE_EQ(c.scale.Declared(), c.declared) << c.what;
  }
}

}  // namespace
