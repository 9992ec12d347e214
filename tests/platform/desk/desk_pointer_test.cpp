#include "platform/desk/desk_pointer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const Rect kPrimary{0, 0, 1920, 1080};

struct Seen {
  Rect window;  // the monitor whose window reports the point
  int x, y;     // in that window's coordinates
  int deskX, deskY;
};

TEST(DeskPointer, EveryWindowReportsPointsFromTheDesksTopLeftCorner) {
  struct Case {
    const char* what;
    std::vector<Monitor> desk;
    std::vector<Seen> points;
  };
  const Rect left{-1280, 0, 0, 1024};
  const Rect above{0, -1080, 1920, 0};
  const Rect right{1920, 0, 3200, 1024};
  const Rect below{0, 1080, 1920, 2160};
  // A 3840 x 2160 monitor at 200 %: the scale changes nothing, positions are in pixels.
  const Rect bigAboveLeft{-3840, -1700, 0, 460};
  const Case cases[] = {
      {"a second monitor left of the primary",
       {{kPrimary, true, "P"}, {left, false, "L", 1.5}},
       {{left, 0, 0, 0, 0}, {left, 1279, 500, 1279, 500}, {kPrimary, 0, 500, 1280, 500}}},
      {"a second monitor above",
       {{kPrimary, true, "P"}, {above, false, "A"}},
       {{above, 10, 1079, 10, 1079}, {kPrimary, 10, 0, 10, 1080}}},
      {"a second monitor right",
       {{kPrimary, true, "P"}, {right, false, "R"}},
       {{kPrimary, 1919, 5, 1919, 5}, {right, 0, 5, 1920, 5}}},
      {"a second monitor below",
       {{kPrimary, true, "P"}, {below, false, "B"}},
       {{kPrimary, 7, 1079, 7, 1079}, {below, 7, 0, 7, 1080}}},
      {"left and above at once, at another scale",
       {{kPrimary, true, "P", 1.0}, {bigAboveLeft, false, "K", 2.0}, {right, false, "R", 1.25}},
       {{bigAboveLeft, 0, 0, 0, 0},
        {bigAboveLeft, 3839, 2159, 3839, 2159},
        {kPrimary, 0, 0, 3840, 1700},
        {right, 1279, 1023, 3840 + 1920 + 1279, 1700 + 1023}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DeskPointer pointer(c.desk);
    for (const Seen& seen : c.points) {
      const DeskPoint fromWindow = pointer.FromWindow(seen.window, seen.x, seen.y);
      EXPECT_EQ(fromWindow.x, seen.deskX);
      EXPECT_EQ(fromWindow.y, seen.deskY);
      const DeskPoint fromDesktop =
          pointer.FromDesktop(seen.window.left + seen.x, seen.window.top + seen.y);
      EXPECT_EQ(fromDesktop.x, seen.deskX) << "the wheel's desktop position says otherwise";
      EXPECT_EQ(fromDesktop.y, seen.deskY);
    }
  }
}

TEST(DeskPointer, APointerAtRestKeepsItsNumbersWhenTheDeskChanges) {
  DeskPointer pointer(std::vector<Monitor>{{kPrimary, true, "P"}, {{1920, 0, 3200, 1024}}});
  const DeskPoint before = pointer.FromWindow(kPrimary, 600, 400);
  // A monitor plugged in left of the primary: the primary's window stays where it was.
  pointer.Follow(kPrimary);
  const DeskPoint after = pointer.FromWindow(kPrimary, 600, 400);
  EXPECT_EQ(after.x, before.x);
  EXPECT_EQ(after.y, before.y);

  // The process's own monitor moved left of and above the corner: its window's top-left
  // corner is the desk's now, and nothing it reports is negative.
  const Rect moved{-1280, -200, 0, 824};
  pointer.Follow(moved);
  const DeskPoint corner = pointer.FromWindow(moved, 0, 0);
  EXPECT_EQ(corner.x, 0);
  EXPECT_EQ(corner.y, 0);
  EXPECT_EQ(pointer.FromWindow(kPrimary, 0, 0).x, 1280);
}

}  // namespace
