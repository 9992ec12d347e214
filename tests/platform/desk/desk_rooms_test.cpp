/*
 * Checks the planning of a desk's rooms on hand-written monitor lists, with no process or real
 * screen involved. A list goes through PlanDeskRooms, which yields the primary's room and the
 * others, and that plan is then compared with running rooms by ChangeDesk, while MovedRoom answers
 * the same question for a single room. The remaining tests cover the desk's top-left corner and
 * the command-line text that carries a room, written and read back. The tests share nothing but
 * the constants and the helper below, so they can run in any order.
 */
#include "platform/desk/desk_rooms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The four numbers are edges (left, top, right, bottom), not a place and a size: the second area
// runs from -1280 to 0, so it is 1280 wide and touches this one's left edge.
const Rect kHd{0, 0, 1920, 1080};
const Rect kLeftOfHd{-1280, 0, 0, 1024};

// Keeps the order of the rooms, so comparisons with the result check the order as well as the
// names.
std::vector<std::string> Names(const std::vector<MonitorRoom>& rooms) {
  std::vector<std::string> names;
  names.reserve(rooms.size());
  for (const MonitorRoom& room : rooms) names.push_back(room.monitor);
  return names;
}

TEST(DeskRooms, ThePrimaryKeepsItsSeedAndEveryOtherDistinctMonitorGetsARoom) {
  struct Case {
    const char* what;
    std::vector<Monitor> monitors;
    std::string primary;
    // In the order of the monitor list, without the primary.
    std::vector<std::string> others;
  };
  const Case cases[] = {
      {"one monitor", {{kHd, true, "A"}}, "A", {}},
      {"the primary on the right", {{kLeftOfHd, false, "L"}, {kHd, true, "P"}}, "P", {"L"}},
      {"three, the primary in the middle",
       {{{-1280, 0, 0, 1024}, false, "L", 1.0},
        {kHd, true, "P", 1.0},
        {{1920, -400, 5760, 1760}, false, "R", 2.0}},
       "P",
       {"L", "R"}},
      {"none marked primary: the first listed",
       {{kHd, false, "A"}, {kLeftOfHd, false, "B"}},
       "A",
       {"B"}},
      {"a mirrored pair is one room, known by its primary",
       {{kHd, false, "CLONE"}, {kHd, true, "P"}, {kLeftOfHd, false, "L"}},
       "P",
       {"L"}},
      {"an empty area is no monitor", {{{5, 5, 5, 900}, true, "E"}, {kHd, false, "A"}}, "A", {}},
      {"no monitors", {}, "", {}},
  };
  for (const Case& c : cases) {
    const DeskRooms rooms = PlanDeskRooms(c.monitors, 42);
    EXPECT_EQ(rooms.primary.monitor, c.primary) << c.what;
    EXPECT_EQ(Names(rooms.others), c.others) << c.what;
    // With no monitors the primary's name is empty, and its seed is left unchecked.
    if (!c.primary.empty()) {
      EXPECT_EQ(rooms.primary.seed, 42U) << c.what;
    }
  }
}

// Two of the monitors have an empty name and differ only in their area, so their seeds cannot come
// from the name alone.
TEST(DeskRooms, RoomsCarryTheirMonitorsPlaceAndScaleWithSeedsThatDifferAndRepeat) {
  const std::vector<Monitor> desk = {{kHd, true, "P", 1.0},
                                     {kLeftOfHd, false, "L", 1.5},
                                     {{1920, 0, 3840, 1080}, false, "R", 1.0},
                                     {{0, -1080, 1920, 0}, false, "", 1.0},
                                     {{0, 1080, 1920, 2160}, false, "", 1.0}};
  const DeskRooms rooms = PlanDeskRooms(desk, 7);
  ASSERT_EQ(rooms.others.size(), 4U);
  // The expected seed is taken from the result itself, so this compares only name, area and scale;
  // the seeds are checked below.
  EXPECT_EQ(rooms.others[0], (MonitorRoom{"L", kLeftOfHd, 1.5, rooms.others[0].seed}));
  std::set<uint64_t> seeds{rooms.primary.seed};
  for (const MonitorRoom& room : rooms.others) seeds.insert(room.seed);
  // One primary and four others make five seeds; the set would be smaller if two were equal.
  EXPECT_EQ(seeds.size(), 5U) << "unnamed monitors too are told apart by their place";
  EXPECT_EQ(PlanDeskRooms(desk, 7).others, rooms.others) << "the same seed, the same rooms";
  EXPECT_NE(PlanDeskRooms(desk, 8).others[0].seed, rooms.others[0].seed);
}

TEST(DeskRooms, AChangedDeskStopsAndStartsOnlyTheRoomsWhoseMonitorChanged) {
  // The seeds 11 and 12 are set by hand, not planned from the seed 1 used below. Rooms count as
  // unchanged by monitor name, size and scale; a new place alone neither stops nor starts one.
  const MonitorRoom left{"L", kLeftOfHd, 1.0, 11};
  const MonitorRoom right{"R", {1920, 0, 3840, 1080}, 1.0, 12};
  const std::vector<MonitorRoom> running = {left, right};
  struct Case {
    const char* what;
    std::vector<Monitor> desk;
    // When a monitor is resized or rescaled, its name is in both lists: the old room stops and a
    // new one starts. A monitor that becomes the primary is only in this one, as the plan no
    // longer has it among the others.
    std::vector<std::string> stop;
    std::vector<std::string> start;
  };
  const Case cases[] = {
      {"nothing changed",
       {{kHd, true, "P"}, {kLeftOfHd, false, "L"}, {right.area, false, "R"}},
       {},
       {}},
      {"a monitor added",
       {{kHd, true, "P"},
        {kLeftOfHd, false, "L"},
        {right.area, false, "R"},
        {{0, 1080, 800, 1680}, false, "N"}},
       {},
       {"N"}},
      {"a monitor removed", {{kHd, true, "P"}, {kLeftOfHd, false, "L"}}, {"R"}, {}},
      {"a monitor moved keeps its room",
       {{kHd, true, "P"}, {{-1280, -500, 0, 524}, false, "L"}, {right.area, false, "R"}},
       {},
       {}},
      {"a monitor resized",
       {{kHd, true, "P"}, {{-1024, 0, 0, 768}, false, "L"}, {right.area, false, "R"}},
       {"L"},
       {"L"}},
      {"a monitor rescaled",
       {{kHd, true, "P"}, {kLeftOfHd, false, "L", 2.0}, {right.area, false, "R"}},
       {"L"},
       {"L"}},
      {"the primary moved to a monitor that had a room",
       {{kHd, false, "P"}, {kLeftOfHd, false, "L"}, {right.area, true, "R"}},
       {"R"},
       {"P"}},
  };
  for (const Case& c : cases) {
    const DeskChange change = ChangeDesk(running, PlanDeskRooms(c.desk, 1));
    EXPECT_EQ(change.stop, c.stop) << c.what;
    EXPECT_EQ(Names(change.start), c.start) << c.what;
  }
}

TEST(DeskRooms, AMonitorsProcessGoesOnWhereItsMonitorOnlyMoved) {
  const MonitorRoom left{"L", kLeftOfHd, 1.5, 11};
  struct Case {
    const char* what;
    std::vector<Monitor> desk;
    std::optional<Rect> area;  // where the room is now; none when it stops
  };
  const Case cases[] = {
      {"nothing changed", {{kHd, true, "P"}, {kLeftOfHd, false, "L", 1.5}}, kLeftOfHd},
      {"moved above",
       {{kHd, true, "P"}, {{0, -1024, 1280, 0}, false, "L", 1.5}},
       Rect{0, -1024, 1280, 0}},
      {"another monitor came", {{kHd, true, "P"}, {{-1280, 0, 0, 1024}, false, "N"}}, std::nullopt},
      {"resized", {{kHd, true, "P"}, {{-1024, 0, 0, 768}, false, "L", 1.5}}, std::nullopt},
      {"rescaled", {{kHd, true, "P"}, {kLeftOfHd, false, "L", 1.0}}, std::nullopt},
      {"now the primary", {{kHd, false, "P"}, {kLeftOfHd, true, "L", 1.5}}, std::nullopt},
      {"unplugged", {{kHd, true, "P"}}, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<MonitorRoom> moved = MovedRoom(left, c.desk);
    // ASSERT ends the whole test at the first mismatch, so the area read below is there whenever a
    // room was returned.
    ASSERT_EQ(moved.has_value(), c.area.has_value()) << c.what;
    if (moved) {
      EXPECT_EQ(*moved, (MonitorRoom{"L", *c.area, 1.5, 11})) << c.what << ": its seed is kept";
    }
  }
}

TEST(DeskRooms, TheDeskOriginIsTheTopLeftOfAllMonitors) {
  // The corner takes the smallest left and the smallest top separately: -1280 comes from L and
  // -1080 from T, though no monitor has its own corner there.
  const std::vector<Monitor> desk = {
      {kHd, true, "P"}, {kLeftOfHd, false, "L"}, {{0, -1080, 1920, 0}, false, "T"}};
  const DeskPoint origin = DeskOrigin(desk);
  EXPECT_EQ(origin.x, -1280);
  EXPECT_EQ(origin.y, -1080);
  // R begins 200 lower than P, so both minimums come from P.
  const std::vector<Monitor> right = {{kHd, true, "P"}, {{1920, 200, 3200, 1224}, false, "R"}};
  EXPECT_EQ(DeskOrigin(right).x, 0);
  EXPECT_EQ(DeskOrigin(right).y, 0);
}

TEST(DeskRooms, TheMonitorArgumentReadsBackWhatWasWritten) {
  // Values that are easily lost in text: a name with backslashes, the largest 64-bit seed, a scale
  // with no finite decimal form, and a name containing the commas that separate the fields.
  const MonitorRoom rooms[] = {
      {"DUMMY1", kLeftOfHd, 1.0, 0},
      {R"(\\.\DISPLAY2)", {0, -2160, 3840, 0}, 1.25, 18446744073709551615ULL},
      {"odd, name with commas", {1920, 0, 2720, 600}, 2.0 / 3.0, 5},
  };
  for (const MonitorRoom& room : rooms) {
    const std::string argument = MonitorRoomArgument(room);
    EXPECT_TRUE(argument.starts_with(kMonitorRoomOption)) << argument;
    // An empty optional never equals a room, so an argument that is not recognised fails here too.
    EXPECT_EQ(ParseMonitorRoomArgument(argument), room) << argument;
  }
  // The size comes from the edges, 0 - -1280 = 1280, and the plus sign is a separator that stays
  // before a negative place. The name comes last.
  EXPECT_EQ(MonitorRoomArgument(rooms[0]), "--monitor-room=1280x1024+-1280+0,1,0,DUMMY1");
}

// Two outcomes are kept apart: text without the exact option and its equals sign gives nullopt,
// while a bad value after it throws.
TEST(DeskRooms, OtherArgumentsAreNotAMonitorAndMalformedValuesAreRefused) {
  for (const char* other : {"/s", "--seed=3", "--monitor-room", "-monitor-room=1x1+0+0,1,0,A"}) {
    EXPECT_EQ(ParseMonitorRoomArgument(other), std::nullopt) << other;
  }
  for (const char* bad : {
           "--monitor-room=",
           "--monitor-room=1280x1024+0+0,1,0",                // no name field
           "--monitor-room=0x1024+0+0,1,0,A",                 // empty area
           "--monitor-room=1280x-4+0+0,1,0,A",                // negative size
           "--monitor-room=1280x1024+0+0,0,0,A",              // no scale
           "--monitor-room=1280x1024+0+0,nan,0,A",            // not a scale
           "--monitor-room=1280x1024+0+0,1,-1,A",             // negative seed
           "--monitor-room=1280 x1024+0+0,1,0,A",             // spaces
           "--monitor-room=99999999999x1+0+0,1,0,A",          // beyond int
           "--monitor-room=2000000000x1+2000000000+0,1,0,A",  // right edge beyond int
       }) {
    EXPECT_THROW(ParseMonitorRoomArgument(bad), std::invalid_argument) << bad;
  }
}

}  // namespace
