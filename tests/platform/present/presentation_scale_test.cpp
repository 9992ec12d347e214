#include "platform/present/presentation_scale.h"

#include <gtest/gtest.h>

namespace {

TEST(PresentationScale, ChosenFromTheOutputAndTheDesktop) {
  struct Case {
    ScreenSize output;
    double desktop;
    bool host;
    double scale;
  };
  const Case cases[] = {
      {{1920, 1080}, 1.0, false, 1.0},
      {{2560, 1440}, 1.0, false, 1.0},  // 2 x 1200 x 800 does not fit
      {{3840, 2160}, 1.0, false, 2.0},
      {{5120, 2880}, 1.0, false, 3.0},
      {{1920, 1080}, 1.5, false, 1.5},
      {{3840, 2160}, 1.5, false, 2.0},  // the whole factor wins over a smaller declared one
      {{3840, 2160}, 2.5, false, 2.5},
      {{1920, 1080}, 0.75, false, 1.0},  // a declared scale below 1 is not a reason to shrink
      // A declared scale that would cut off the smallest scene is kept to what fits.
      {{1920, 1080}, 2.0, false, 1080 / 700.0},
      {{1366, 768}, 1.25, false, 768 / 700.0},
      {{400, 300}, 1.0, true, 0.4},
      {{800, 600}, 2.0, true, 0.8},
      {{1000, 700}, 1.0, true, 1.0},
      {{1280, 860}, 1.0, true, 1.0},
      {{800, 600}, 1.0, false, 1.0},  // a small full screen crops the scene as before
      {{0, 0}, 1.0, true, 1.0},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(ChoosePresentationScale({c.output, c.desktop, c.host}), c.scale)
        << c.output.width << "x" << c.output.height << " desktop " << c.desktop;
  }
}

TEST(PresentationScale, TheLogicalScreenIsTheOutputInUnitsOfTheScale) {
  struct Case {
    ScreenSize output;
    double scale;
    ScreenSize logical;
  };
  const Case cases[] = {
      {{1920, 1080}, 1.0, {1920, 1080}}, {{3840, 2160}, 2.0, {1920, 1080}},
      {{1920, 1080}, 1.5, {1280, 720}},  {{400, 300}, 0.4, {1000, 750}},
      {{2880, 1620}, 1.5, {1920, 1080}}, {{1366, 768}, 1.25, {1092, 614}},
  };
  for (const Case& c : cases) {
    const ScreenSize logical = LogicalScreen(c.output, c.scale);
    EXPECT_EQ(logical.width, c.logical.width) << c.output.width << " at " << c.scale;
    EXPECT_EQ(logical.height, c.logical.height) << c.output.height << " at " << c.scale;
  }
  EXPECT_EQ(ScaledLength(1200, 1.5), 1800);
  EXPECT_EQ(ScaledLength(700, 0.4), 280);
}

}  // namespace
