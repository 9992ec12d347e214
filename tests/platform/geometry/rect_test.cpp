/*
 * Checks Union and Intersection on a table of rectangle pairs, one named test per row. Both
 * argument orders are tried, so neither result may depend on which rectangle comes first.
 */
#include <gtest/gtest.h>

#include "platform/picture/picture.h"

namespace {

struct RectCase {
  const char* name;
  Rect a;
  Rect b;
  Rect united;
  Rect shared;
};

// Right and bottom edges are exclusive: in "Touching", column 10 belongs only to the second box,
// so nothing is shared. In "SecondEmpty", right 80 lies left of 90, which counts as empty.
const RectCase kRectCases[] = {
    {"Overlapping", {0, 0, 10, 10}, {5, 5, 20, 15}, {0, 0, 20, 15}, {5, 5, 10, 10}},
    {"Apart", {0, 0, 10, 10}, {30, 40, 35, 45}, {0, 0, 35, 45}, {}},
    {"Inside", {0, 0, 100, 100}, {10, 20, 30, 40}, {0, 0, 100, 100}, {10, 20, 30, 40}},
    {"Touching", {0, 0, 10, 10}, {10, 0, 20, 10}, {0, 0, 20, 10}, {}},
    {"NegativeCorner", {-50, -20, 10, 10}, {0, 0, 5, 5}, {-50, -20, 10, 10}, {0, 0, 5, 5}},
    // An empty rectangle adds nothing, wherever its corners lie.
    {"FirstEmpty", {40, 40, 40, 90}, {0, 0, 10, 10}, {0, 0, 10, 10}, {}},
    {"SecondEmpty", {0, 0, 10, 10}, {90, 90, 80, 95}, {0, 0, 10, 10}, {}},
};

class RectPairs : public testing::TestWithParam<RectCase> {};

TEST_P(RectPairs, UnionHoldsBothAndIntersectionOnlyTheSharedPart) {
  const RectCase& c = GetParam();
  EXPECT_EQ(Union(c.a, c.b), c.united);
  EXPECT_EQ(Union(c.b, c.a), c.united);
  EXPECT_EQ(Intersection(c.a, c.b), c.shared);
  EXPECT_EQ(Intersection(c.b, c.a), c.shared);
}

// The row's name becomes part of the test name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, RectPairs, testing::ValuesIn(kRectCases),
                         [](const testing::TestParamInfo<RectCase>& p) { return p.param.name; });

}  // namespace
