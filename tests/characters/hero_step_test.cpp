/*
 * Checks how a character is carried through its actions: frames, pixel shift, entry into the next
 * cell and the choice of what follows. A test places a character and runs Tick, or calls a single
 * stepping routine by itself. AdvanceAction comes before NextAction because the state it leaves in
 * HeroState decides how the next action starts. The protagonist's steps are also compared with the
 * published gAbay values, which a banker must not touch.
 */
#include <vector>

#include "app/state/diagnostics.h"
#include "app/state/room_grid.h"
#include "app/state/tick_flags.h"
#include "tests/support/character_fixture.h"

namespace {

using StepTest = CharacterTest;

// One game tick as far as one character's stepping goes.
template <typename Character>
bool Tick(Character& aCharacter) {
  // A character at normal pace advances when this turns 1, so on every second tick; gFrameDirty,
  // cleared before the step, tells the caller whether this tick was one of them.
  gHalfTick = gHalfTick != 0 ? 0 : 1;
  gFrameDirty = 0;
  aCharacter.AdvanceAction();
  aCharacter.NextAction();
  return gFrameDirty != 0;
}

struct Shown {
  uint32_t frame;
  int shift;
  int cell;
  bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Shown& s) {
  return os << "{frame " << s.frame << ", shift " << s.shift << ", cell " << s.cell << "}";
}

TEST_F(StepTest, WalkTakesFourteenStepsPerCellAndItsFramesRunAcrossCells) {
  MyClassAbay abay(clKindAbay, 0);
  Place(abay, 1, 4, 8);  // walk right
  gAbayCellX = 1;
  abay.StackPut(8);
  abay.StackPut(8);

  // Frame shown and position after each advancing tick, s = 0 before the first.
  std::vector<Shown> expected;
  // The frame is s % 8 + 1 throughout, while a cell takes 14 steps, so the second cell starts at
  // frame 7. At s = 16 the character is in cell 2 at shift 14, showing frame 1 again.
  for (int s = 0; s <= 27; ++s) {
    uint32_t frame = 0;
    if (s <= 7)
      frame = s + 1;  // frames 1..8 at shifts 0..49
    else if (s <= 15)
      frame = s - 7;  // restarted at shift 56 in the same tick; frame 7 at the next cell's
                      // origin, then 8
    else if (s <= 23)
      frame = s - 15;
    else
      frame = s - 23;
    expected.push_back({frame, 7 * (s % 14), 1 + s / 14});
  }

  std::vector<Shown> seen = {{abay.HeroTick, abay.HeroShiftX, abay.HeroCellX}};
  std::vector<int> cellEntryTicks;
  for (int tick = 1; seen.size() < expected.size(); ++tick) {
    const uint8_t cellBefore = abay.HeroCellX;
    const bool advanced = Tick(abay);
    if (abay.HeroCellX != cellBefore) cellEntryTicks.push_back(tick);
    ASSERT_GE(abay.HeroTick, 1);
    ASSERT_LE(abay.HeroTick, gAction[abay.HeroAction]->FrameCount) << "tick " << tick;
    ASSERT_EQ(gAbayX, abay.HeroX);
    ASSERT_EQ(gAbayCellX, abay.HeroCellX);
    ASSERT_EQ(gAbayAction, abay.HeroAction);
    ASSERT_EQ(abay.HeroX, (abay.HeroCellX - 1) * CellSize + abay.HeroShiftX);
    if (advanced) seen.push_back({abay.HeroTick, abay.HeroShiftX, abay.HeroCellX});
  }
  EXPECT_EQ(seen, expected);
  // The next step enters the third cell; with nothing queued the walk ends in a stay facing
  // the same way.
  while (!Tick(abay)) {
  }
  EXPECT_EQ(abay.HeroCellX, 3);
  EXPECT_EQ(abay.HeroShiftX, 0);
  EXPECT_EQ(abay.HeroAction, 4u);
  EXPECT_EQ(abay.HeroTick, 1);
  EXPECT_EQ(gDiagnosticText, "");
  ASSERT_EQ(cellEntryTicks.size(), 1u);
  // Advancing ticks are the odd ones, so the fourteenth is tick 2 * 14 - 1.
  EXPECT_EQ(cellEntryTicks[0], 27);  // the fourteenth advancing tick
}

struct WalkCase {
  uint32_t walk;
  int dx, dy;
};

// A shift that reaches 98 completes the cell. At speed 7 thirteen steps give 91 and the fourteenth
// gets there, so the shift returns to 0, the cell changes by one and the state becomes
// clStateDone; walking right, HeroX goes from 491 to 500.
TEST_F(StepTest, EachWalkMovesItsAxisAndEntersTheNeighbourAtNinetyEight) {
  for (const WalkCase& c :
       {WalkCase{7, 0, -1}, WalkCase{8, 1, 0}, WalkCase{9, 0, 1}, WalkCase{10, -1, 0}}) {
    SCOPED_TRACE(testing::Message() << "walk " << c.walk);
    MyClassAbay abay(clKindAbay, 0);
    Place(abay, 5, 5, c.walk);
    gAbayCellX = gAbayCellY = 5;
    for (int step = 1; step <= 13; ++step) {
      abay.MoveStep();
      ASSERT_EQ(abay.HeroShiftX, c.dx * 7 * step);
      ASSERT_EQ(abay.HeroShiftY, c.dy * 7 * step);
      ASSERT_EQ(abay.HeroX, 400 + c.dx * 7 * step);
      ASSERT_EQ(abay.HeroY, 400 + c.dy * 7 * step);
      ASSERT_EQ(abay.HeroState, clStateRun);
    }
    abay.MoveStep();  // 91 + 7 reaches the limit: the last step is 9 pixels long
    EXPECT_EQ(abay.HeroShiftX, 0);
    EXPECT_EQ(abay.HeroShiftY, 0);
    EXPECT_EQ(abay.HeroCellX, 5 + c.dx);
    EXPECT_EQ(abay.HeroCellY, 5 + c.dy);
    EXPECT_EQ(abay.HeroX, 400 + 100 * c.dx);
    EXPECT_EQ(abay.HeroY, 400 + 100 * c.dy);
    EXPECT_EQ(abay.HeroState, clStateDone);
    EXPECT_EQ(gAbayCellX, abay.HeroCellX);
    EXPECT_EQ(gAbayCellY, abay.HeroCellY);
    EXPECT_EQ(gAbayX, abay.HeroX);
    EXPECT_EQ(gAbayY, abay.HeroY);
  }
}

TEST_F(StepTest, StillActionsDoNotMove) {
  MyClassAbay abay(clKindAbay, 0);
  Place(abay, 3, 3, 4);  // stay facing right, 3 frames
  abay.StackPut(4);
  // Six ticks hold three advancing ones whichever value gHalfTick starts with.
  for (int tick = 0; tick < 6; ++tick) Tick(abay);
  EXPECT_EQ(abay.HeroShiftX, 0);
  EXPECT_EQ(abay.HeroX, 200);
  // Three advancing ticks: frames 2, 3, then the queued stay starts again at frame 1.
  EXPECT_EQ(abay.HeroAction, 4u);
  EXPECT_EQ(abay.HeroTick, 1);
  EXPECT_TRUE(abay.StackEmpty());
}

// At speed 6 sixteen steps give 96, still short of 98, and the seventeenth enters the next cell. A
// calm banker advances on odd ticks and needs 2 * 17 - 1 = 33, an alarmed one advances on each
// tick and needs 17.
TEST_F(StepTest, BankerAtSpeedSixTakesSeventeenStepsAndAlarmDoublesThePace) {
  for (const uint8_t alarmed : {uint8_t{0}, uint8_t{1}}) {
    SCOPED_TRACE(testing::Message() << "alarmed " << +alarmed);
    MyClassBanker banker(clKindBanker, 1);
    UnplacedDrawOrder();
    Place(banker, 2, 2, 9, 6);  // walk down
    banker.BankerAlarmed = alarmed;
    banker.StackPut(9);
    banker.StackPut(9);
    gHalfTick = 0;
    std::vector<int> shifts;
    int ticks = 0;
    while (banker.HeroCellY == 2) {
      Tick(banker);
      ++ticks;
      // Skips the idle ticks of a calm banker, which repeat a shift, and the entry into the next
      // cell, where the shift is 0.
      if (banker.HeroCellY == 2 && (shifts.empty() || shifts.back() != banker.HeroShiftY)) {
        shifts.push_back(banker.HeroShiftY);
      }
    }
    EXPECT_EQ(shifts,
              (std::vector<int>{6, 12, 18, 24, 30, 36, 42, 48, 54, 60, 66, 72, 78, 84, 90, 96}));
    EXPECT_EQ(banker.HeroShiftY, 0);
    EXPECT_EQ(banker.HeroY, 200);
    EXPECT_EQ(ticks, alarmed != 0 ? 17 : 33);
    // The key orders by HeroY first and then by HeroX: cell (2, 3) lies at x 100, y 200.
    EXPECT_EQ(gDepthKey[1], 200 * gSceneWidth + 100);
  }
  // The banker publishes nothing about itself as the protagonist.
  EXPECT_EQ(gAbayY, 0);
  EXPECT_EQ(gAbayAction, 0u);
}

struct StartCase {
  const char* name;
  HeroStateKind state;
  uint32_t running;
  uint8_t tick;
  uint32_t next;
  uint8_t expectedTick;
};

// The frame survives when the state is clStateDone, both the old and the new action are walks, and
// the counter is within the walk's 8 frames. Frame 5 then carries on even if the walk changes from
// 8 to 7, while 9 falls back to 1.
TEST_F(StepTest, StartActionKeepsTheFrameOnlyWhenAWalkGoesOnIntoTheNextCell) {
  const std::vector<StartCase> cases = {
      {"walk goes on", clStateDone, 8, 5, 8, 5},
      {"walk goes on in another direction", clStateDone, 8, 5, 7, 5},
      {"counter past the last frame", clStateDone, 8, 9, 8, 1},
      {"walk restarted in mid-cell", clStateLoop, 8, 9, 8, 1},
      {"turn before the walk", clStateDone, 8, 5, 12, 1},
      {"walk after a turn", clStateDone, 11, 4, 8, 1},
      {"interrupted while running", clStateRun, 8, 5, 8, 1},
  };
  MyClassAbay abay(clKindAbay, 0);
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.name);
    Place(abay, 2, 2, c.running);
    abay.HeroState = c.state;
    abay.HeroTick = c.tick;
    abay.StartAction(c.next);
    EXPECT_EQ(abay.HeroTick, c.expectedTick);
    EXPECT_EQ(abay.HeroAction, c.next);
    EXPECT_EQ(abay.HeroState, clStateRun);
    EXPECT_EQ(gAbayAction, c.next);
  }
}

// A finished walk with an empty queue goes on to a stay without a message, but a finished turn
// does not: NextAction reports it and falls back to the stand, with both queue positions equal.
TEST_F(StepTest, NothingQueuedByTheBehaviourLeavesAConsistentQueueAndAStand) {
  MyClassAbay abay(clKindAbay, 0);
  Place(abay, 2, 2, 11);  // a turn that ended with nothing queued after it
  abay.HeroState = clStateDone;
  abay.NextAction();
  EXPECT_FALSE(gDiagnosticText.empty());
  EXPECT_EQ(abay.HeroAction, 0u);
  EXPECT_TRUE(abay.StackEmpty());
  EXPECT_EQ(abay.StackGetPos, abay.StackPutPos);
}

struct StartCellCase {
  uint8_t cellsX, cellsY;
  uint32_t draw;
  uint8_t cellX;
  uint16_t x, y;
};

// Draw 0 picks column 1 and draw 1 the last column, both in the bottom row. In a 10x7 room draw 1
// gives cell (10, 7), at x (10 - 1) * 100 = 900 and y (7 - 1) * 100 = 600.
TEST_F(StepTest, AbayStartsInTheBottomLeftOrBottomRightCell) {
  for (const StartCellCase& c :
       {StartCellCase{10, 7, 0, 1, 0, 600}, StartCellCase{10, 7, 1, 10, 900, 600},
        StartCellCase{12, 8, 0, 1, 0, 700}, StartCellCase{12, 8, 1, 12, 1100, 700}}) {
    SCOPED_TRACE(testing::Message() << +c.cellsX << "x" << +c.cellsY << " draw " << c.draw);
    OpenRoom(c.cellsX, c.cellsY);
    MyClassAbay abay(clKindAbay, 0);
    // Leaves a shift, two queued actions and a finished state behind, so that the checks below
    // fail if AbayStart does not reset them itself.
    Place(abay, 3, 3, 9);
    abay.HeroShiftX = 40;
    abay.StackPut(5);
    abay.StackPut(6);
    abay.HeroState = clStateDone;
    RandomScript({c.draw});
    abay.AbayStart();
    EXPECT_EQ(abay.HeroCellX, c.cellX);
    EXPECT_EQ(abay.HeroCellY, c.cellsY);
    EXPECT_EQ(abay.HeroX, c.x);
    EXPECT_EQ(abay.HeroY, c.y);
    EXPECT_EQ(abay.HeroShiftX, 0);
    EXPECT_EQ(abay.HeroSpeed, 7);
    EXPECT_EQ(abay.HeroAction, 0u);
    EXPECT_EQ(abay.HeroTick, 1);
    EXPECT_EQ(abay.HeroState, clStateRun);
    EXPECT_TRUE(abay.StackEmpty());
    EXPECT_EQ(abay.StackPutPos, 1);
    EXPECT_EQ(abay.StackGetPos, 1);
    EXPECT_EQ(gAbayCellX, c.cellX);
    EXPECT_EQ(gAbayCellY, c.cellsY);
    EXPECT_EQ(gAbayX, c.x);
    EXPECT_EQ(gAbayY, c.y);
  }
}

}  // namespace
