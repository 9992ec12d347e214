/*
 * Checks the ring of pending actions a character carries and the routines that fill it. A case
 * sets the current action with Place, scripts the random draws it depends on, calls one queueing
 * routine and compares what Pending reads with the expected list. Faults come back as text in
 * gDiagnosticText, which the table tests on valid input expect to stay empty.
 */
#include <string>
#include <vector>

#include "app/state/diagnostics.h"
#include "app/state/room_grid.h"
#include "tests/support/character_fixture.h"

namespace {

using Actions = std::vector<uint32_t>;
using QueueTest = CharacterTest;

TEST_F(QueueTest, RingKeepsOrderAcrossItsTenSlotsAndWrapsAround) {
  MyClassAbay abay(clKindAbay, 0);
  Place(abay, 1, 1, 0);
  EXPECT_TRUE(abay.StackEmpty());
  // Ten puts bring the put position back to where it started, so equal put and get positions alone
  // cannot mean an empty queue.
  for (uint32_t a = 1; a <= StackCapacity; ++a) abay.StackPut(a);
  EXPECT_EQ(abay.StackPutPos, 1);  // 10 is followed by 1
  EXPECT_EQ(Pending(abay), (Actions{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  for (uint32_t a = 1; a <= StackCapacity; ++a) EXPECT_EQ(abay.StackGet(), a);
  EXPECT_TRUE(abay.StackEmpty());
  // Interleaved use across many laps keeps first in, first out.
  uint32_t next = 100;
  // Laps start at slots 1, 5, 9 and so on; the third one fills slots 9, 10, 1 and 2, so values 108
  // to 111 cross the end of the ring.
  uint32_t expected = 100;
  for (int lap = 0; lap < 7; ++lap) {
    for (int i = 0; i < 4; ++i) abay.StackPut(next++);
    for (int i = 0; i < 4; ++i) ASSERT_EQ(abay.StackGet(), expected++);
    ASSERT_TRUE(abay.StackEmpty());
  }
}

// Facing by stay action: 3 up, 4 right, 5 down, 6 left.
struct TurnCase {
  uint32_t facing;
  uint32_t to;
  Actions onZero;  // Random(2) = 0, or the only way
  Actions onOne;   // Random(2) = 1 for a half turn; empty for the others
};

// Actions 11 to 18 are quarter turns, and a half turn is two of them. From up to down, draw 0
// gives 17 (up to left) and 14 (left to down), draw 1 gives 15 (up to right) and 12 (right to
// down).
TEST_F(QueueTest, TurnTableQueuesQuarterAndHalfTurns) {
  const std::vector<TurnCase> cases = {
      {1, 1, {}, {}},
      {1, 2, {15}, {}},
      {1, 3, {17, 14}, {15, 12}},
      {1, 4, {17}, {}},
      {2, 1, {16}, {}},
      {2, 2, {}, {}},
      {2, 3, {12}, {}},
      {2, 4, {16, 17}, {12, 13}},
      {3, 1, {13, 18}, {11, 16}},
      {3, 2, {11}, {}},
      {3, 3, {}, {}},
      {3, 4, {13}, {}},
      {4, 1, {18}, {}},
      {4, 2, {18, 15}, {14, 11}},
      {4, 3, {14}, {}},
      {4, 4, {}, {}},
  };
  MyClassAbay abay(clKindAbay, 0);
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "facing " << c.facing << " to " << c.to);
    for (uint32_t draw : {0U, 1U}) {
      const bool half = !c.onOne.empty();
      if (!half && draw == 1) continue;
      // A stay has the number of its direction plus 2. Place must also empty the queue, since
      // Pending leaves the entries of the previous pass in it.
      Place(abay, 2, 2, c.facing + 2);
      if (half) RandomScript({draw});
      abay.StackPutActionTurn(c.to);
      const Actions& expected = draw == 0 ? c.onZero : c.onOne;
      EXPECT_EQ(Pending(abay), expected);
      // Each turn starts where the previous facing ended and the last one faces the wish.
      uint32_t facing = c.facing;
      for (uint32_t turn : expected) {
        abay.StartAction(turn);
        EXPECT_NE(abay.Facing(), facing);
        facing = abay.Facing();
      }
      EXPECT_EQ(facing, c.to);
    }
  }
  EXPECT_EQ(gDiagnosticText, "");
}

TEST_F(QueueTest, HalfTurnTakesEitherWayAboutEvenly) {
  MyClassAbay abay(clKindAbay, 0);
  int viaLeft = 0;
  // The standard deviation is the square root of 4000 / 4, about 31.6, so the 150 allowed below is
  // about 4.7 of them.
  const int trials = 4000;
  for (int i = 0; i < trials; ++i) {
    Place(abay, 2, 2, 3);  // stay facing up
    abay.StackPutActionTurn(clDirectionDown);
    const Actions turns = Pending(abay);
    ASSERT_TRUE(turns == (Actions{17, 14}) || turns == (Actions{15, 12}));
    if (turns[0] == 17) ++viaLeft;
  }
  EXPECT_NEAR(viaLeft, trials / 2.0, 150);  // about 5 standard deviations
}

struct BySetCase {
  const char* name;
  uint32_t current;
  const ActionSet* set;
  uint32_t direction;
  std::vector<uint32_t> draws;
  Actions queued;
};

// Turns lead from the facing of the current action to the wanted direction, then comes the action
// itself. An idle is done facing down: from a stay facing right, draw 0 queues turn 12, idle 19
// and the stand 0. The protagonist gets no grab, so facing left it queues just turn 14.
TEST_F(QueueTest, StackPutActionBySetQueuesTurnsThenTheAction) {
  const std::vector<BySetCase> cases = {
      {"walk left from the stand", 0, &gSetActionWalk, 4, {}, {13, 10}},
      {"walk left while facing left", 6, &gSetActionWalk, 4, {}, {10}},
      {"walk on in the same direction", 8, &gSetActionWalk, 2, {}, {8}},
      {"stand after a stay facing up", 3, &gSetActionBase, 3, {0}, {17, 14, 0}},
      {"stand after a stay facing up, other way", 3, &gSetActionBase, 3, {1}, {15, 12, 0}},
      {"stand while standing", 0, &gSetActionBase, 3, {}, {0}},
      {"stay up from the stand", 0, &gSetActionStay, 1, {1}, {11, 16, 3}},
      {"stay right after walking down", 9, &gSetActionStay, 2, {}, {11, 4}},
      {"idle from the stand", 0, &gSetActionRand, 3, {5}, {24, 0}},
      {"idle after a stay facing right", 4, &gSetActionRand, 3, {0}, {12, 19, 0}},
      {"grab from the stand: not the protagonist's", 0, &gSetActionGrab, 3, {}, {}},
      {"grab after a stay facing left", 6, &gSetActionGrab, 3, {}, {14}},
  };
  MyClassAbay abay(clKindAbay, 0);
  for (const BySetCase& c : cases) {
    SCOPED_TRACE(c.name);
    Place(abay, 2, 2, c.current);
    for (uint32_t draw : c.draws) RandomScript({draw});
    abay.StackPutActionBySet(*c.set, c.direction);
    EXPECT_EQ(Pending(abay), c.queued);
    // A draw left over would mean the choice was made without it, and it would reach the next
    // case.
    EXPECT_EQ(RandomScriptPending(), 0);
  }
  EXPECT_EQ(gDiagnosticText, "");
}

TEST_F(QueueTest, BankerIdlesAndGrabsFromTheStandAreItsOwn) {
  MyClassBanker banker(clKindBanker, 4);
  Place(banker, 2, 2, 0);
  RandomScript({2});
  banker.StackPutActionBySet(gSetActionGrab, clDirectionDown);
  EXPECT_EQ(Pending(banker), (Actions{47, 0}));
  Place(banker, 2, 2, 1);  // the appearance animation counts as standing, facing down
  banker.StackPutActionBySet(gSetActionWalk, clDirectionRight);
  // Walking right from a facing of down needs turn 11 before walk 8.
  EXPECT_EQ(Pending(banker), (Actions{11, 8}));
  EXPECT_EQ(gDiagnosticText, "");
}

struct DiagnosticCase {
  const char* name;
  uint32_t current;
  const ActionSet* set;
  uint32_t direction;
  Actions queued;
  std::string text;
};

// A fault does not stop the call: each routine it reaches adds its own message, and their order
// counts. Direction 0 is reported by StackPutActionBySet, StackPutActionTurn and
// StackPutActionWalk in turn and nothing is queued, while a stand asked for with direction 2 is
// reported and still queued.
TEST_F(QueueTest, StackPutActionBySetReportsEachFaultAndGoesOn) {
  const std::vector<DiagnosticCase> cases = {
      {"turn set asked for",
       0,
       &gSetActionTurn,
       3,
       {},
       "; В StackPutActionBySet в aSetAction передан параметр gSetActionTurn!"
       "; В StackPutActionBySet передан aSetAction, которого нет в условиях обработки!"},
      {"current action is a turn",
       11,
       &gSetActionStay,
       2,
       {},
       "; В StackPutActionBySet в HeroAction передан параметр gSetActionTurn!"
       "; В StackPutActionBySet передан HeroAction, которого нет в условиях обработки!"},
      {"no direction",
       5,
       &gSetActionWalk,
       0,
       {},
       "; В StackPutActionBySet в aDirection передан параметр clDirectionNone!"
       "; В StackPutActionTurn передан параметр aDirection вне допустимых значений!"
       "; В StackPutActionWalk передан параметр вне допустимых значений!"},
      {"stand facing elsewhere than down",
       0,
       &gSetActionBase,
       2,
       {0},
       "; В StackPutActionBySet переданы gSetActionBase (gSetActionRand, gSetActionGrab) и "
       "aDirection <> clDirectionDown!"},
      {"a set it does not handle",
       0,
       &gSetActionKill,
       3,
       {},
       "; В StackPutActionBySet передан aSetAction, которого нет в условиях обработки!"},
      {"current action is an attack",
       50,
       &gSetActionStay,
       1,
       {},
       "; В StackPutActionBySet передан HeroAction, которого нет в условиях обработки!"},
  };
  MyClassAbay abay(clKindAbay, 0);
  for (const DiagnosticCase& c : cases) {
    SCOPED_TRACE(c.name);
    gDiagnosticText.clear();
    Place(abay, 2, 2, c.current);
    abay.StackPutActionBySet(*c.set, c.direction);
    EXPECT_EQ(Pending(abay), c.queued);
    EXPECT_EQ(gDiagnosticText, c.text);
    // Stays 1 even after three messages from one call, so it is a flag and not a count.
    EXPECT_EQ(gDiagnosticPending, 1);
  }
}

TEST_F(QueueTest, HelpersRejectDirectionsOutsideOneToFour) {
  MyClassAbay abay(clKindAbay, 0);
  Place(abay, 2, 2, 5);
  abay.StackPutActionStay(5);
  abay.StackPutActionWalk(0);
  abay.StackPutActionTurn(7);
  // The wanted direction below is valid, so the last message can come only from the facing of the
  // current action.
  gAction[5]->Direction = clDirectionNone;  // a facing no action has
  abay.StackPutActionTurn(clDirectionUp);
  EXPECT_TRUE(abay.StackEmpty());
  EXPECT_EQ(gDiagnosticText,
            "; В StackPutActionStay передан параметр вне допустимых значений!"
            "; В StackPutActionWalk передан параметр вне допустимых значений!"
            "; В StackPutActionTurn передан параметр aDirection вне допустимых значений!"
            "; В StackPutActionTurn передан параметр gAction[ HeroAction ].Direction вне "
            "допустимых значений!");
}

// The draw is not simply the direction number less one: 0 gives 3 (down), 1 gives 1 (up), 2 gives
// 4 (left) and 3 gives 2 (right).
TEST_F(QueueTest, RandomDirectionMapsEachDrawToOneDirection) {
  RandomScript({0, 1, 2, 3});
  EXPECT_EQ(MyClassHero::RandomDirection(), clDirectionDown);
  EXPECT_EQ(MyClassHero::RandomDirection(), clDirectionUp);
  EXPECT_EQ(MyClassHero::RandomDirection(), clDirectionLeft);
  EXPECT_EQ(MyClassHero::RandomDirection(), clDirectionRight);
}

TEST_F(QueueTest, CanMoveReadsThePassagesOfTheOwnCell) {
  MyClassAbay abay(clKindAbay, 0);
  Place(abay, 1, 8, 0);
  EXPECT_TRUE(abay.CanMove(clDirectionUp));
  EXPECT_TRUE(abay.CanMove(clDirectionRight));
  EXPECT_FALSE(abay.CanMove(clDirectionDown));
  EXPECT_FALSE(abay.CanMove(clDirectionLeft));
  // The way up from (1, 8) is closed by the bottom wall of the cell above it. CanMove reads the
  // passages and not the walls, so FillPassages has to run before the change shows.
  gCellWall[1][7] = clWallBottom;
  FillPassages();
  EXPECT_FALSE(abay.CanMove(clDirectionUp));
}

}  // namespace
