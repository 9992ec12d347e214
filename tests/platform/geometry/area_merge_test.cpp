/*
 * Feeds lists of rectangles to MergeOverlappingAreas and compares each result with the expected
 * list, order included. The thin diagonal pair stays apart because its joint rectangle covers 99 x
 * 99 = 9801 pixels against 5000 for the two.
 */
#include "platform/geometry/area_merge.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(AreaMerge, AreasThatMostlyOverlapBecomeOne) {
  struct Case {
    const char* what;
    std::vector<Rect> areas;
    std::vector<Rect> merged;
  };
  const Case cases[] = {
      {"a box before and after a step",
       {{10, 10, 98, 114}, {13, 11, 101, 115}},
       {{10, 10, 101, 115}}},
      {"apart", {{0, 0, 10, 10}, {20, 0, 30, 10}}, {{0, 0, 10, 10}, {20, 0, 30, 10}}},
      {"touching edges do not meet",
       {{0, 0, 10, 10}, {10, 0, 20, 10}},
       {{0, 0, 10, 10}, {10, 0, 20, 10}}},
      // The rectangle around a thin diagonal pair would copy far more than the two.
      {"corners meeting", {{0, 0, 50, 50}, {49, 49, 99, 99}}, {{0, 0, 50, 50}, {49, 49, 99, 99}}},
      {"one inside another", {{5, 5, 6, 6}, {0, 0, 10, 10}}, {{0, 0, 10, 10}}},
      {"a merge that reaches a third",
       {{0, 0, 10, 10}, {40, 0, 50, 10}, {2, 0, 44, 10}},
       {{0, 0, 50, 10}}},
      {"empty areas are dropped", {{3, 3, 3, 9}, {0, 0, 4, 4}}, {{0, 0, 4, 4}}},
      {"nothing", {}, {}},
  };
  for (const Case& c : cases) {
    // A failed row does not stop the loop, so the message carries the row's text to tell which one
    // failed.
    EXPECT_EQ(MergeOverlappingAreas(c.areas), c.merged) << c.what;
  }
}

}  // namespace
