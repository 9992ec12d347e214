/*
 * Turns lists of monitors into windows with PlaceMonitorWindows and compares area, scene flag and
 * order. One window shows the scene and comes last in the list; the others keep the order of their
 * monitors.
 */
#include "platform/monitor_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(MonitorLayout, OneWindowPerMonitorWithTheSceneOnThePrimaryOpenedLast) {
  struct Case {
    const char* what;
    std::vector<Monitor> monitors;
    std::vector<MonitorWindow> windows;
  };
  const Rect hd{0, 0, 1920, 1080};
  // In the mirrored case both hd entries merge into one window, which gets the scene because one
  // of them is primary. With no primary marked, the first monitor listed takes the scene and so
  // moves behind hd. The empty area is 0 wide, so its primary mark is lost with it.
  const Case cases[] = {
      {"one monitor", {{hd, true}}, {{hd, true}}},
      {"two side by side",
       {{hd, true}, {{1920, 0, 3840, 1080}, false}},
       {{{1920, 0, 3840, 1080}, false}, {hd, true}}},
      {"the primary on the right, the other at negative coordinates",
       {{{-2560, 0, 0, 1440}, false}, {hd, true}},
       {{{-2560, 0, 0, 1440}, false}, {hd, true}}},
      {"different sizes, one above",
       {{{0, -2160, 3840, 0}, false}, {hd, true}, {{1920, 200, 3200, 1224}, false}},
       {{{0, -2160, 3840, 0}, false}, {{1920, 200, 3200, 1224}, false}, {hd, true}}},
      {"a mirrored pair shares one window, primary if either is",
       {{hd, false}, {hd, true}, {{1920, 0, 3000, 800}, false}},
       {{{1920, 0, 3000, 800}, false}, {hd, true}}},
      {"none marked primary: the first listed",
       {{{1920, 0, 3840, 1080}, false}, {hd, false}},
       {{hd, false}, {{1920, 0, 3840, 1080}, true}}},
      {"an empty area is no monitor", {{{5, 5, 5, 900}, true}, {hd, false}}, {{hd, true}}},
      {"no monitors", {}, {}},
  };
  for (const Case& c : cases) {
    const std::vector<MonitorWindow> windows = PlaceMonitorWindows(c.monitors);
    // Stops on a different count, since the loop indexes both lists.
    ASSERT_EQ(windows.size(), c.windows.size()) << c.what;
    for (size_t i = 0; i < windows.size(); ++i) {
      EXPECT_EQ(windows[i].area, c.windows[i].area) << c.what << ", window " << i;
      EXPECT_EQ(windows[i].showsScene, c.windows[i].showsScene) << c.what << ", window " << i;
    }
  }
}

}  // namespace
