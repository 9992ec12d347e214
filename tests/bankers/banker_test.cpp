/*
 * Checks where a banker starts and reappears, how a strike turns into a death that is counted, and
 * how grabs and idles are chosen. Exact results come from scripted draws, whose order is part of
 * what is tested, while ranges of cells come from hundreds of repeated calls with free draws. What
 * a call queues is read back through Pending, and rejected arguments show up in gDiagnosticText,
 * which collects messages in the order of the calls.
 */
#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "app/state/diagnostics.h"
#include "app/state/kill_counter.h"
#include "app/state/room_grid.h"
#include "tests/support/character_fixture.h"

namespace {

using Actions = std::vector<uint32_t>;
using BankerTest = CharacterTest;

TEST_F(BankerTest, StartPlacesOnTheDrawnCellWithFreshState) {
  OpenRoom(10, 7);
  UnplacedDrawOrder();
  MyClassBanker banker(clKindBanker, 4);
  // The cell, shift, queued action and alarm set here are leftovers that BankerStart has to clear.
  Place(banker, 3, 3, 9);
  banker.HeroShiftX = 30;
  banker.StackPut(9);
  banker.BankerAlarmed = 1;
  // The first draw picks between two ways of choosing the cell. With 0 the column is 2 + 5 = 7 and
  // the row 1 + 3 = 4, which puts the corner at (600, 300); the radius is 150 + 100 = 250.
  RandomScript({0, 5, 3, 1, 100});  // columns 2..9: 7; row 4; speed 7; alarm radius 250
  banker.BankerStart();
  EXPECT_EQ(banker.HeroCellX, 7);
  EXPECT_EQ(banker.HeroCellY, 4);
  EXPECT_EQ(banker.HeroX, 600);
  EXPECT_EQ(banker.HeroY, 300);
  EXPECT_EQ(banker.HeroShiftX, 0);
  EXPECT_EQ(banker.HeroSpeed, 7);
  EXPECT_EQ(banker.BankerAlarmDistance, 250);
  EXPECT_EQ(banker.BankerActive, 1);
  EXPECT_EQ(banker.BankerAlarmed, 0);
  EXPECT_EQ(banker.HeroAction, 0u);
  EXPECT_EQ(banker.HeroTick, 1);
  EXPECT_TRUE(banker.StackEmpty());
  EXPECT_EQ(gDrawOrder[1], 4);
  // The room is 10 cells of 100 px wide, so one pixel down weighs 1000 in the key, more than the
  // whole width of a row.
  EXPECT_EQ(gDepthKey[1], 300 * 1000 + 600);

  // With 1 the column is free, 1 + 9 = 10, but the bottom row is left out: 1 + 5 = 6. Together the
  // two ways reach every cell except the bottom corners (1, 7) and (10, 7).
  RandomScript({1, 9, 5, 0, 0});  // any column: 10; rows 1..6: 6; speed 6; radius 150
  banker.BankerStart();
  EXPECT_EQ(banker.HeroCellX, 10);
  EXPECT_EQ(banker.HeroCellY, 6);
  EXPECT_EQ(banker.HeroSpeed, 6);
  EXPECT_EQ(banker.BankerAlarmDistance, 150);
}

TEST_F(BankerTest, StartNeverChoosesTheProtagonistsStartCells) {
  OpenRoom(10, 7);
  MyClassBanker banker(clKindBanker, 1);
  std::set<std::pair<int, int>> cells;
  // The draws are free here, so the count of 68 cells relies on enough repeats for each permitted
  // cell to come up at least once.
  for (int i = 0; i < 3000; ++i) {
    banker.BankerStart();
    cells.insert({banker.HeroCellX, banker.HeroCellY});
  }
  EXPECT_EQ(cells.count({1, 7}), 0u);
  EXPECT_EQ(cells.count({10, 7}), 0u);
  EXPECT_EQ(cells.size(), 10u * 7u - 2u);
}

struct BornCase {
  uint8_t cellsX, cellsY, abayX, abayY;
  int minX, maxX, minY, maxY;
};

TEST_F(BankerTest, BornAppearsInTheCornerOppositeTheProtagonist) {
  // The protagonist's half is decided separately for columns and rows. With 11 columns the border
  // lies between 4 and 5, so column 4 is left and sends the banker to columns 9 to 11, while
  // column 5 is right and sends it to columns 1 to 3.
  const std::vector<BornCase> cases = {
      {11, 8, 5, 1, 1, 3, 6, 8},    // column 5 of 11 counts as the right half
      {11, 8, 4, 4, 9, 11, 1, 3},   // left, and row 4 of 8 counts as below
      {12, 8, 12, 1, 1, 3, 6, 8},   // right, above
      {12, 8, 1, 8, 10, 12, 1, 3},  // left, below
      {10, 7, 10, 7, 1, 3, 1, 3},   // right, below
      {10, 7, 4, 2, 8, 10, 5, 7},   // left, above
  };
  for (const BornCase& c : cases) {
    SCOPED_TRACE(testing::Message() << +c.cellsX << "x" << +c.cellsY << " protagonist at ("
                                    << +c.abayX << "," << +c.abayY << ")");
    OpenRoom(c.cellsX, c.cellsY);
    gAbayCellX = c.abayX;
    gAbayCellY = c.abayY;
    MyClassBanker banker(clKindBanker, 2);
    banker.BankerClose = 1;
    // The set and the four extremes gather over all 400 calls; the checks inside the loop must
    // hold after each single call.
    std::set<uint32_t> appearances;
    int minX = 99, maxX = 0, minY = 99, maxY = 0;
    for (int i = 0; i < 400; ++i) {
      banker.Born();
      minX = std::min<int>(minX, banker.HeroCellX);
      maxX = std::max<int>(maxX, banker.HeroCellX);
      minY = std::min<int>(minY, banker.HeroCellY);
      maxY = std::max<int>(maxY, banker.HeroCellY);
      appearances.insert(banker.HeroAction);
      ASSERT_EQ(banker.HeroTick, 1);
      ASSERT_EQ(banker.BankerActive, 1);
      ASSERT_EQ(banker.BankerAlarmed, 0);
      // Born clears the alarm but leaves BankerClose alone, so a value from before the appearance
      // lives on until nearness is checked again.
      ASSERT_EQ(banker.BankerClose, 1);  // kept from before
      ASSERT_TRUE(banker.HeroSpeed == 6 || banker.HeroSpeed == 7);
      ASSERT_GE(banker.BankerAlarmDistance, 150);
      ASSERT_LE(banker.BankerAlarmDistance, 250);
    }
    EXPECT_EQ((std::vector<int>{minX, maxX, minY, maxY}),
              (std::vector<int>{c.minX, c.maxX, c.minY, c.maxY}));
    EXPECT_EQ(appearances, (std::set<uint32_t>{1, 2}));
  }
}

// The protagonist in each corner of each room size: the banker appears in the 3 x 3 block
// of the opposite corner, and every cell of that block comes up.
TEST_F(BankerTest, BornFillsTheOppositeCornerBlockForEveryRoomSize) {
  for (uint8_t cellsX = 10; cellsX <= 12; ++cellsX) {
    for (uint8_t cellsY = 7; cellsY <= 8; ++cellsY) {
      OpenRoom(cellsX, cellsY);
      for (const bool right : {false, true}) {
        for (const bool below : {false, true}) {
          SCOPED_TRACE(testing::Message()
                       << +cellsX << "x" << +cellsY << (right ? " right" : " left")
                       << (below ? " below" : " above"));
          gAbayCellX = right ? cellsX : 1;
          gAbayCellY = below ? cellsY : 1;
          // The block always lies on the other side: a protagonist on the left of 12 columns gives
          // columns 10 to 12, one on the right gives 1 to 3.
          const int firstX = right ? 1 : cellsX - 2;
          const int firstY = below ? 1 : cellsY - 2;
          MyClassBanker banker(clKindBanker, 5);
          std::set<std::pair<int, int>> cells;
          for (int i = 0; i < 300; ++i) {
            banker.Born();
            cells.insert({banker.HeroCellX, banker.HeroCellY});
          }
          std::set<std::pair<int, int>> block;
          for (int dx = 0; dx < 3; ++dx) {
            for (int dy = 0; dy < 3; ++dy) block.insert({firstX + dx, firstY + dy});
          }
          EXPECT_EQ(cells, block);
        }
      }
    }
  }
  EXPECT_EQ(gDiagnosticText, "");
}

TEST_F(BankerTest, StrikeEmptiesTheQueueAndStartsTheMatchingDeathWhereItStands) {
  UnplacedDrawOrder();
  MyClassBanker banker(clKindBanker, 3);
  Place(banker, 4, 4, 8);
  banker.HeroShiftX = 35;
  banker.HeroTick = 6;
  banker.StackPut(11);
  banker.StackPut(8);
  // The direction is that of the strike, so the banker dies facing the other way: a strike up uses
  // the down-facing deaths, 77 + 3 = 80, and a strike left the right-facing ones, 67 + 10 = 77.
  // The shift of 35 px is kept, so the body does not jump to its cell's corner.
  banker.StackPutKill(clDirectionUp, 3);
  EXPECT_EQ(banker.HeroAction, 80u);  // death 3, down-facing pictures
  EXPECT_EQ(banker.HeroTick, 1);
  EXPECT_EQ(banker.HeroState, clStateRun);
  EXPECT_EQ(banker.HeroShiftX, 35);
  EXPECT_TRUE(banker.StackEmpty());

  Place(banker, 4, 4, 0);
  banker.StackPutKill(clDirectionLeft, 10);
  EXPECT_EQ(banker.HeroAction, 77u);  // death 10, right-facing pictures
  EXPECT_EQ(gDiagnosticText, "");

  Place(banker, 4, 4, 5);
  banker.StackPut(0);
  // Down is no valid strike direction and 11 is past the last death, 10. Both calls are reported
  // and start no death, yet the queue is emptied all the same.
  banker.StackPutKill(clDirectionDown, 3);
  banker.StackPutKill(clDirectionUp, 11);
  EXPECT_EQ(banker.HeroAction, 5u);  // the running action goes on
  EXPECT_TRUE(banker.StackEmpty());
  EXPECT_EQ(gDiagnosticText,
            "; В StackPutKill направление действия вне допустимых значений!"
            "; В StackPutKill параметр aRandomKill вне допустимых значений!");
}

TEST_F(BankerTest, EndOfDeathDeactivatesAndCountsUpToNineHundredNinetyNine) {
  UnplacedDrawOrder();
  MyClassBanker banker(clKindBanker, 6);
  // The count goes from 0 to 1 and from 998 to 999, and then stays at 999. The table is marked
  // dirty even when the number did not change, and the banker keeps its last action, 75, while
  // inactive.
  for (const uint16_t before : {uint16_t{0}, uint16_t{998}, uint16_t{999}}) {
    SCOPED_TRACE(before);
    gTotalKill = before;
    gKillTableDirty = 0;
    Place(banker, 2, 2, 75);
    banker.BankerActive = 1;
    banker.HeroState = clStateDone;
    banker.NextAction();
    EXPECT_EQ(banker.BankerActive, 0);
    EXPECT_EQ(banker.HeroAction, 75u);
    EXPECT_EQ(gTotalKill, std::min(before + 1, 999));
    EXPECT_EQ(gKillTableDirty, 1);
  }
}

TEST_F(BankerTest, GrabQueuesOneOfThreeThenTheStand) {
  MyClassBanker banker(clKindBanker, 1);
  Place(banker, 2, 2, 0);
  RandomScript({1});
  banker.StackPutActionGrab(clDirectionDown);
  EXPECT_EQ(Pending(banker), (Actions{46, 0}));
  EXPECT_EQ(gDiagnosticText, "");
  Place(banker, 2, 2, 0);
  RandomScript({0});
  // A direction other than down is reported, but the grab is queued anyway: draw 0 gives 45 + 0.
  banker.StackPutActionGrab(clDirectionLeft);
  EXPECT_EQ(Pending(banker), (Actions{45, 0}));
  EXPECT_EQ(gDiagnosticText, "; В StackPutActionGrab передан aDirection <> clDirectionDown!");
}

// First idle the banker queues when the protagonist is the given distance away and the
// draws offer idle r first and then idle 2 (12 frames, short enough from 321 on).
uint32_t IdleChosen(MyClassBanker& aBanker, uint16_t aDistance, uint32_t aFirstDraw) {
  Place(aBanker, 1, 1, 0);
  // Halving the distance over both axes keeps the sum exact for odd values too: 321 becomes 160
  // and 161.
  gAbayX = static_cast<uint16_t>(aDistance / 2);
  gAbayY = static_cast<uint16_t>(aDistance - aDistance / 2);
  RandomScript({aFirstDraw, 1});
  aBanker.StackPutActionRand(clDirectionDown);
  const Actions queued = Pending(aBanker);
  EXPECT_EQ(queued.size(), 2u);
  EXPECT_EQ(queued.back(), 0u);
  // Without this the unused draw would stay in the script and shift the draws of the next call.
  if (RandomScriptPending() != 0) Random(18);  // the spare draw, when the first one fitted
  return queued.front();
}

TEST_F(BankerTest, IdleMustEndBeforeTheProtagonistCouldArrive) {
  MyClassBanker banker(clKindBanker, 1);
  const auto fitting = [&](uint16_t aDistance) {
    std::set<uint32_t> idles;
    for (uint32_t r = 0; r < 18; ++r) {
      // The result equals 27 + r only if the first draw was accepted. For r = 1 both scripted
      // draws name idle 2, which is no problem because that idle fits at the distances used here.
      if (IdleChosen(banker, aDistance, r) == 27 + r) idles.insert(r + 1);
    }
    return idles;
  };
  EXPECT_EQ(banker.DistanceToAbay(), 0);
  // More idles fit as the distance grows: six at 321 px, two more at 328 px, and the longest one
  // only from 532 px on.
  EXPECT_EQ(fitting(321), (std::set<uint32_t>{2, 4, 10, 12, 16, 18}));
  EXPECT_EQ(fitting(328), (std::set<uint32_t>{2, 4, 5, 6, 10, 12, 16, 18}));
  EXPECT_EQ(fitting(531).size(), 17u);
  EXPECT_EQ(fitting(532).size(), 18u);
  EXPECT_EQ(gDiagnosticText, "");
}

TEST_F(BankerTest, IdleFallsBackAfterTwoHundredFiftyTriesAndDrawsOnceMore) {
  MyClassBanker banker(clKindBanker, 1);
  RandomSeed(77);
  // The reference run makes 250 tries and one more draw, then notes the next number. The same
  // number after the real call proves that it used exactly 251 draws, so the tries are bounded
  // even when no idle fits.
  for (int i = 0; i < 251; ++i) Random(18);
  const uint32_t after = Random(1000);

  RandomSeed(77);
  Place(banker, 1, 1, 0);
  gAbayX = 0;
  gAbayY = 0;  // nothing fits at distance 0
  banker.StackPutActionRand(clDirectionLeft);
  EXPECT_EQ(Pending(banker), (Actions{28, 0}));
  EXPECT_EQ(Random(1000), after);
  EXPECT_EQ(gDiagnosticText, "; В StackPutActionRand передан aDirection <> clDirectionDown!");
}

TEST_F(BankerTest, DistanceToAbayIsManhattanBetweenBoxCorners) {
  MyClassBanker banker(clKindBanker, 1);
  Place(banker, 3, 2, 0);  // corner (200, 100)
  gAbayX = 50;
  gAbayY = 300;
  EXPECT_EQ(banker.DistanceToAbay(), 150 + 200);
}

}  // namespace
