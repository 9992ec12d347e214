#include "platform/desk/monitor_list.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(MonitorList, ReadsNamesAreasScalesAndThePrimary) {
  const std::vector<Monitor> monitors = ParseMonitorList(
      R"(SIDE 2=1280x1024+-1280+-24@144;\\.\DISPLAY1=1920x1080+0+0*;T=800x600+0+-600@96)");
  ASSERT_EQ(monitors.size(), 3U);
  EXPECT_EQ(monitors[0].name, "SIDE 2");
  EXPECT_EQ(monitors[0].area, (Rect{-1280, -24, 0, 1000}));
  EXPECT_EQ(monitors[0].scale, 1.5);
  EXPECT_FALSE(monitors[0].primary);
  EXPECT_EQ(monitors[1].name, R"(\\.\DISPLAY1)");
  EXPECT_EQ(monitors[1].area, (Rect{0, 0, 1920, 1080}));
  EXPECT_EQ(monitors[1].scale, 1.0) << "96 dots per inch when none are given";
  EXPECT_TRUE(monitors[1].primary);
  EXPECT_EQ(monitors[2].area, (Rect{0, -600, 800, 0}));
  EXPECT_EQ(monitors[2].scale, 1.0);
}

TEST(MonitorList, RefusesWhatIsNoDesk) {
  for (const char* bad : {
           "",                             // no monitor
           "1920x1080+0+0",                // no name
           "A=1920x1080+0+0;",             // an empty entry
           "A=1920x1080",                  // no place
           "A=0x1080+0+0",                 // empty
           "A=1920x1080+0+0@0",            // no dots per inch
           "A=1920x1080+0+0@1e9",          // not a count of dots per inch
           "A=1920x1080+0+0@96.5",         // a fraction of a dot
           "A=1920x1080+0+0 *",            // a stray space
           "A=1920x1080+0+0*@96",          // the primary's mark goes last
           "A=2000000000x1+2000000000+0",  // beyond int
           "A=1x1+0+0;A=1x1+1+0",          // one name twice
       }) {
    EXPECT_THROW(ParseMonitorList(bad), std::invalid_argument) << bad;
  }
}

}  // namespace
