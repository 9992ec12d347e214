/*
 * Checks the search that turns a start and a target cell into a list of steps. It works on the
 * passages, so a test that changes walls has to call FillPassages before searching. The result is
 * the tail of gPath from gPathIndex to PathLength, and a test compares that list, follows it over
 * the passages or looks at the cost left in gCellCost.
 */
#include <cstring>
#include <vector>

#include "app/room.h"
#include "app/state/diagnostics.h"
#include "app/state/room_grid.h"
#include "tests/support/character_fixture.h"

namespace {

constexpr uint32_t U = clDirectionUp, R = clDirectionRight, D = clDirectionDown,
                   L = clDirectionLeft;

// An index equal to PathLength gives an empty route, which is also how a failed search ends.
std::vector<uint32_t> Route() {
  return std::vector<uint32_t>(gPath + gPathIndex, gPath + PathLength);
}

// Walks the route over the passage table; the cell it ends in, or (0, 0) if a step is
// not allowed.
std::pair<int, int> Walk(uint8_t aX, uint8_t aY) {
  // The passage is checked in the cell being left, before the step; (0, 0) cannot be mistaken for
  // an arrival because cells are numbered from 1.
  for (uint32_t step : Route()) {
    if (gCellPassage[aX][aY][step] == 0) return {0, 0};
    switch (step) {
      case clDirectionUp:
        --aY;
        break;
      case clDirectionRight:
        ++aX;
        break;
      case clDirectionDown:
        ++aY;
        break;
      default:
        --aX;
        break;
    }
  }
  return {aX, aY};
}

// Walls as the room builder places them, and their passages.
void RandomWalls() {
  PlaceWalls();
  FillPassages();
}

using PathfinderTest = CharacterTest;

struct RouteCase {
  uint8_t startX, startY, targetX, targetY;
  std::vector<uint32_t> route;
  int cost;
};

// The costs fit 1 for the start, 1 for each step and 1 for each straight run: right twice and up
// twice is 1 + 4 + 2 = 7. The rows also fix the choice between equally cheap routes: the
// horizontal run comes before the vertical one.
TEST_F(PathfinderTest, OpenRoomRoutesGoStraightAndCountTurns) {
  const std::vector<RouteCase> cases = {
      {1, 8, 3, 8, {R, R}, 4},
      {1, 8, 3, 6, {R, R, U, U}, 7},
      {12, 8, 3, 2, {L, L, L, L, L, L, L, L, L, U, U, U, U, U, U}, 18},
      {1, 1, 1, 8, {D, D, D, D, D, D, D}, 9},
  };
  for (const RouteCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "from (" << +c.startX << "," << +c.startY << ") to ("
                                    << +c.targetX << "," << +c.targetY << ")");
    Pathfinder(c.startX, c.startY, c.targetX, c.targetY);
    EXPECT_EQ(Route(), c.route);
    EXPECT_EQ(gCellCost[c.targetX][c.targetY], c.cost);
  }
  EXPECT_EQ(gDiagnosticText, "");
}

TEST_F(PathfinderTest, StartEqualToTargetGivesEmptyRoute) {
  // Leaves a four-step route behind, so an index that is not reset would show.
  Pathfinder(1, 8, 3, 6);
  Pathfinder(5, 4, 5, 4);
  EXPECT_EQ(gPathIndex, PathLength);
  EXPECT_EQ(gCellCost[5][4], 1);
}

// Up, right, right, down costs 1 + 4 + 3 = 8; up, right, down, right has as many steps but four
// runs and would cost 9.
TEST_F(PathfinderTest, WallForcesDetourWithFewestTurns) {
  gCellWall[1][8] = clWallRight;
  FillPassages();
  Pathfinder(1, 8, 3, 8);
  EXPECT_EQ(Route(), (std::vector<uint32_t>{U, R, R, D}));
  EXPECT_EQ(gCellCost[3][8], 8);
}

TEST_F(PathfinderTest, RoutesInRandomRoomsUseOnlyAllowedStepsAndArrive) {
  const uint8_t sizes[][2] = {{10, 7}, {11, 8}, {12, 8}};
  for (const auto& size : sizes) {
    OpenRoom(size[0], size[1]);
    for (int room = 0; room < 20; ++room) {
      RandomWalls();
      for (int trip = 0; trip < 30; ++trip) {
        const auto sx = static_cast<uint8_t>(1 + Random(gCellsX));
        const auto sy = static_cast<uint8_t>(1 + Random(gCellsY));
        const auto tx = static_cast<uint8_t>(1 + Random(gCellsX));
        const auto ty = static_cast<uint8_t>(1 + Random(gCellsY));
        Pathfinder(sx, sy, tx, ty);
        ASSERT_EQ(Walk(sx, sy), std::make_pair(int{tx}, int{ty}))
            << "room " << +gCellsX << "x" << +gCellsY << " from (" << +sx << "," << +sy << ") to ("
            << +tx << "," << +ty << ")";
        // A cheapest route enters no cell twice, so it has at most one step fewer than there are
        // cells: 95 in a 12x8 room.
        ASSERT_GE(gPathIndex, PathLength - (gCellsX * gCellsY - 1));
      }
    }
  }
  EXPECT_EQ(gDiagnosticText, "");
}

TEST_F(PathfinderTest, EachSearchStartsFromCleanTables) {
  OpenRoom(11, 8);
  RandomWalls();
  Pathfinder(11, 8, 2, 1);
  const std::vector<uint32_t> alone = Route();
  uint8_t open[CellTableX][CellTableY];
  uint8_t cost[CellTableX][CellTableY];
  uint32_t parent[CellTableX][CellTableY];
  // The whole tables are saved, so a leftover in a cell off the route is caught too.
  std::memcpy(open, gCellOpen, sizeof open);
  std::memcpy(cost, gCellCost, sizeof cost);
  std::memcpy(parent, gCellParent, sizeof parent);

  Pathfinder(1, 8, 11, 1);  // a search that leaves other costs and parents behind
  Pathfinder(11, 8, 2, 1);
  EXPECT_EQ(Route(), alone);
  EXPECT_EQ(std::memcmp(open, gCellOpen, sizeof open), 0);
  EXPECT_EQ(std::memcmp(cost, gCellCost, sizeof cost), 0);
  EXPECT_EQ(std::memcmp(parent, gCellParent, sizeof parent), 0);
}

TEST_F(PathfinderTest, UnreachableOrOutsideTargetEndsWithEmptyRoute) {
  // A passage table that shuts the target in (never built by the room, but the search
  // must still end).
  for (uint32_t d = U; d <= L; ++d) gCellPassage[6][4][d] = 0;
  // A step is allowed by the cell it leaves, so the four neighbours need their passages into (6,
  // 4) closed as well.
  gCellPassage[6][3][D] = gCellPassage[6][5][U] = gCellPassage[5][4][R] = gCellPassage[7][4][L] = 0;
  Pathfinder(1, 1, 6, 4);
  EXPECT_EQ(gPathIndex, PathLength);
  Pathfinder(1, 1, 13, 4);
  EXPECT_EQ(gPathIndex, PathLength);
  Pathfinder(0, 1, 2, 2);
  EXPECT_EQ(gPathIndex, PathLength);
}

TEST_F(PathfinderTest, CheckDirectionReadsPassagesAndReportsNone) {
  EXPECT_TRUE(CheckDirection(1, 8, R));
  EXPECT_FALSE(CheckDirection(1, 8, D));
  EXPECT_FALSE(CheckDirection(1, 8, L));
  // A closed side is a normal answer and adds no message; clDirectionNone also returns false, but
  // is reported.
  EXPECT_EQ(gDiagnosticText, "");
  EXPECT_FALSE(CheckDirection(1, 8, clDirectionNone));
  EXPECT_EQ(gDiagnosticText, "; В CheckDirection передан параметр clDirectionNone!");
}

}  // namespace
