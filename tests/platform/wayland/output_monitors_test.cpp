/*
 * Feeds hand-written output descriptions to OutputMonitors and checks the monitors that come back.
 * One test follows names, areas, order and the choice of the primary; the other reads the scale of
 * a lone output from the front monitor. Both build their tables through the same helper, which
 * leaves the global number at 0.
 */
#include "platform/wayland/output_monitors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

OutputFacts Output(const char* name, Rect area, ScreenSize pixels, int wholeScale = 1) {
  return {.global = 0, .name = name, .area = area, .pixels = pixels, .wholeScale = wholeScale};
}

TEST(OutputMonitors, KeepTheOutputAtTheOriginElseTheFirstListed) {
  struct Case {
    const char* what;
    std::vector<OutputFacts> outputs;
    std::string kept;
  };
  const Case cases[] = {
      {"one output", {Output("A", {0, 0, 1920, 1080}, {1920, 1080})}, "A"},
      {"the origin's output listed second",
       {Output("L", {-1280, 0, 0, 1024}, {1280, 1024}),
        Output("O", {0, 0, 1920, 1080}, {1920, 1080})},
       "O"},
      {"none at the origin",
       {Output("B", {1920, 0, 3200, 1024}, {1280, 1024}),
        Output("C", {100, 0, 2020, 1080}, {1920, 1080})},
       "B"},
  };
  for (const Case& c : cases) {
    const std::vector<Monitor> monitors = OutputMonitors(c.outputs);
    ASSERT_EQ(monitors.size(), c.outputs.size()) << c.what;
    int primaries = 0;
    for (size_t i = 0; i < monitors.size(); ++i) {
      EXPECT_EQ(monitors[i].name, c.outputs[i].name) << c.what;
      EXPECT_EQ(monitors[i].area, c.outputs[i].area) << c.what;
      if (monitors[i].primary) {
        ++primaries;
        EXPECT_EQ(monitors[i].name, c.kept) << c.what;
      }
    }
    // The name check above runs only for a monitor marked primary, so this count is what catches a
    // list with none or with two.
    EXPECT_EQ(primaries, 1) << c.what;
  }
  EXPECT_TRUE(OutputMonitors({}).empty());
}

TEST(OutputMonitors, TakeTheScaleFromPixelsOverLogicalSize) {
  struct Case {
    const char* what;
    OutputFacts output;
    double scale;
  };
  // The scale is pixels over logical size, whatever whole scale is given: 1920 / 1280 = 1.5
  // despite the 2. A quarter turn swaps the sides, so there the 1920 pixels lie along the logical
  // height of 1280.
  const Case cases[] = {
      {"unscaled", Output("A", {0, 0, 1920, 1080}, {1920, 1080}), 1.0},
      {"fractional 1.5", Output("A", {0, 0, 1280, 720}, {1920, 1080}, 2), 1.5},
      {"fractional 1.25", Output("A", {0, 0, 1536, 864}, {1920, 1080}, 2), 1.25},
      {"whole 2", Output("A", {0, 0, 1920, 1080}, {3840, 2160}, 2), 2.0},
      {"turned a quarter", Output("A", {0, 0, 720, 1280}, {1920, 1080}, 2), 1.5},
      {"no mode yet: the whole scale", Output("A", {0, 0, 1920, 1080}, {0, 0}, 2), 2.0},
  };
  for (const Case& c : cases) {
    const std::vector<OutputFacts> outputs{c.output};
    EXPECT_DOUBLE_EQ(OutputMonitors(outputs).front().scale, c.scale) << c.what;
  }
}

}  // namespace
