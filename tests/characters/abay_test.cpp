/*
 * Checks the protagonist's side: its idles and attacks, the decision taken when an action has
 * ended with an empty queue, and the hunt along a searched route. Decide places it on (5, 4) with
 * a given ended action and runs AbayBehavior; the result is read from the queue and from the
 * shared hunt variables. Scripted draws are used up in the order in which the decision asks for
 * them. A hunt goes on from one decision to the next through gPathIndex, which points at the next
 * step to take.
 */
#include <vector>

#include "app/state/diagnostics.h"
#include "app/state/room_grid.h"
#include "app/state/tick_flags.h"
#include "tests/support/character_fixture.h"

namespace {

using Actions = std::vector<uint32_t>;
using AbayTest = CharacterTest;

TEST_F(AbayTest, IdleIsOneOfEightThenTheStand) {
  MyClassAbay abay(clKindAbay, 0);
  for (uint32_t r = 0; r < 8; ++r) {
    Place(abay, 2, 2, 0);
    RandomScript({r});
    abay.StackPutActionRand(clDirectionDown);
    EXPECT_EQ(Pending(abay), (Actions{19 + r, 0}));
  }
  EXPECT_EQ(gDiagnosticText, "");
  Place(abay, 2, 2, 0);
  RandomScript({7});
  abay.StackPutActionRand(clDirectionUp);
  EXPECT_EQ(Pending(abay), (Actions{26, 0}));  // queued all the same
  EXPECT_EQ(gDiagnosticText, "; В StackPutActionRand передан aDirection <> clDirectionDown!");
}

struct AttackCase {
  uint32_t direction;
  uint32_t variant;
  uint32_t attack;
  uint32_t followUp;
};

TEST_F(AbayTest, AttackStartsAtOnceAndTheWalkIntoTheBankersCellFollows) {
  MyClassAbay abay(clKindAbay, 0);
  // Attacks up are numbered 47 + variant and attacks left 57 + variant, with variants 1 to 10. The
  // attack replaces the running action at once, tick 1 included, and only the walk, 7 up or 10
  // left, waits in the queue.
  for (const AttackCase& c :
       {AttackCase{clDirectionUp, 1, 48, 7}, AttackCase{clDirectionUp, 10, 57, 7},
        AttackCase{clDirectionLeft, 1, 58, 10}, AttackCase{clDirectionLeft, 10, 67, 10}}) {
    SCOPED_TRACE(testing::Message() << "direction " << c.direction << " variant " << c.variant);
    Place(abay, 3, 3, 7);
    abay.HeroTick = 5;
    abay.StackPutKill(c.direction, c.variant);
    EXPECT_EQ(abay.HeroAction, c.attack);
    // The banker code reads the protagonist's action from this global, so it has to change
    // together with HeroAction.
    EXPECT_EQ(gAbayAction, c.attack);
    EXPECT_EQ(abay.HeroTick, 1);
    EXPECT_EQ(abay.HeroState, clStateRun);
    EXPECT_EQ(Pending(abay), (Actions{c.followUp}));
  }
  EXPECT_EQ(gDiagnosticText, "");
}

TEST_F(AbayTest, AttackRejectsOtherDirectionsAndVariants) {
  MyClassAbay abay(clKindAbay, 0);
  Place(abay, 3, 3, 4);
  // A rejected attack is reported and leaves both the running action and the empty queue as they
  // were.
  abay.StackPutKill(clDirectionRight, 3);
  abay.StackPutKill(clDirectionUp, 0);
  abay.StackPutKill(clDirectionLeft, 11);
  EXPECT_EQ(abay.HeroAction, 4u);
  EXPECT_TRUE(abay.StackEmpty());
  EXPECT_EQ(gDiagnosticText,
            "; В StackPutKill направление действия вне допустимых значений!"
            "; В StackPutKill параметр aRandomKill вне допустимых значений!"
            "; В StackPutKill параметр aRandomKill вне допустимых значений!");
}

}  // namespace

namespace {

using AbayBehaviorTest = CharacterTest;

// The protagonist's decision once its action has ended and nothing is queued.
void Decide(MyClassAbay& aAbay, uint32_t aEndedAction, HeroStateKind aState = clStateDone) {
  Place(aAbay, 5, 4, aEndedAction);
  aAbay.HeroState = aState;
  aAbay.AbayBehavior();
}

struct StandCase {
  uint32_t draw;               // Random(15)
  std::vector<uint32_t> more;  // draws of what follows
  Actions queued;
  bool huntRequest;
};

TEST_F(AbayBehaviorTest, StandDecisionStaysIdlesStandsAndAsksForPrey) {
  MyClassAbay abay(clKindAbay, 0);
  // The first draw selects the kind of action: 0 to 2 a stay, 3 and 4 an idle, 5 to 8 a stand with
  // a request for prey, 9 to 14 a plain stand. For draw 1 the next 1 means up and the last 1
  // turning by the right, hence 11, 16, 3.
  const std::vector<StandCase> cases = {
      {0, {0}, {5}, false},             // stay facing down
      {1, {1, 1}, {11, 16, 3}, false},  // stay up: the half turn by the right
      {2, {2}, {13, 6}, false},         // stay left
      {3, {5}, {24, 0}, false},         // idle 6, then stand
      {4, {0}, {19, 0}, false},
      {5, {}, {0}, true},
      {8, {}, {0}, true},
      {9, {}, {0}, false},
      {14, {}, {0}, false},
  };
  for (const StandCase& c : cases) {
    SCOPED_TRACE(c.draw);
    gHuntRequest = 0;
    RandomScript({c.draw});
    for (uint32_t d : c.more) RandomScript({d});
    Decide(abay, 0);
    EXPECT_EQ(Pending(abay), c.queued);
    EXPECT_EQ(gHuntRequest, c.huntRequest ? 1 : 0);
  }
  EXPECT_EQ(gDiagnosticText, "");
}

TEST_F(AbayBehaviorTest, StandDecisionSharesAreThreeTwoFourAndSixInFifteen) {
  MyClassAbay abay(clKindAbay, 0);
  int stays = 0, idles = 0, asks = 0, stands = 0;
  for (uint32_t r = 0; r < 15; ++r) {
    gHuntRequest = 0;
    RandomScript({r});
    Decide(abay, 0);
    const Actions queued = Pending(abay);
    // An idle comes first in the queue, while a stay may follow turns and is found at the end. A
    // request and a plain stand both queue just 0, so only gHuntRequest tells them apart.
    if (InSet(gSetActionRand, queued.front())) {
      ++idles;
    } else if (InSet(gSetActionStay, queued.back())) {
      ++stays;
    } else if (gHuntRequest != 0) {
      ++asks;
    } else {
      ++stands;
    }
  }
  EXPECT_EQ((std::vector<int>{stays, idles, asks, stands}), (std::vector<int>{3, 2, 4, 6}));
}

TEST_F(AbayBehaviorTest, StayGoesOnOrTurnsBackToStandAndAWalkEndsInAStay) {
  MyClassAbay abay(clKindAbay, 0);
  RandomScript({0, 0});  // one in seven: back to the stand, the half turn by the left
  Decide(abay, 3);
  EXPECT_EQ(Pending(abay), (Actions{17, 14, 0}));
  // A draw other than 0 keeps the stay going. The walk that ends below needs no draw: walking
  // right (8) becomes staying right (4).
  RandomScript({6});
  Decide(abay, 6);
  EXPECT_EQ(Pending(abay), (Actions{6}));
  Decide(abay, 8);
  EXPECT_EQ(Pending(abay), (Actions{4}));
  Decide(abay, 10, clStateLoop);  // walk frames ran out between two cells
  EXPECT_EQ(Pending(abay), (Actions{10}));
  EXPECT_EQ(gDiagnosticText, "");
}

TEST_F(AbayBehaviorTest, ActionsThatAlwaysHaveAFollowUpAreReported) {
  MyClassAbay abay(clKindAbay, 0);
  // A turn, an attack and an idle are queued with a follow-up, so ending with an empty queue is
  // reported and nothing is queued.
  for (uint32_t ended : {16u, 50u, 21u}) {
    Decide(abay, ended);
    EXPECT_TRUE(abay.StackEmpty());
  }
  EXPECT_EQ(gDiagnosticText,
            "; В AbayBehavior вызвана обработка gSetActionTurn!"
            "; В AbayBehavior вызвана обработка gSetActionKill!"
            "; В AbayBehavior передан набор, которого нет в условиях обработки!");
}

TEST_F(AbayBehaviorTest, HuntSearchesTheRouteOnceAndWalksItCellByCell) {
  MyClassAbay abay(clKindAbay, 0);
  gHunting = 1;
  gNewTarget = 1;
  gTargetX = 8;
  gTargetY = 4;
  Decide(abay, 0);  // from (5, 4): three steps right
  EXPECT_EQ(gNewTarget, 0);
  EXPECT_EQ(Pending(abay), (Actions{11, 8}));
  // The route fills the end of gPath: three steps lie at PathLength - 3 to PathLength - 1. One has
  // been taken, so the index points at the second.
  EXPECT_EQ(gPathIndex, PathLength - 2);

  // At the next cell the route goes on without a new search.
  gPath[gPathIndex] = clDirectionUp;
  Decide(abay, 8);
  EXPECT_EQ(Pending(abay), (Actions{16, 7}));
  EXPECT_EQ(gPathIndex, PathLength - 1);
  EXPECT_EQ(gHunting, 1);
  EXPECT_EQ(gDiagnosticText, "");
}

struct HuntEndCase {
  const char* why;
  uint8_t targetX, targetY;
  uint8_t pathIndex;
  uint32_t nextStep;
  bool wallAbove;
};

TEST_F(AbayBehaviorTest, HuntEndsInAStayAtTheTargetWhenTheRouteIsUsedUpOrBlocked) {
  MyClassAbay abay(clKindAbay, 0);
  // At the target a usable step is still waiting at index 99, so the target has to be checked
  // before the route. Index 100 is past the last step.
  for (const HuntEndCase& c : {HuntEndCase{"at the target", 5, 4, 99, clDirectionUp, false},
                               HuntEndCase{"route used up", 5, 1, 100, clDirectionUp, false},
                               HuntEndCase{"step blocked", 5, 1, 99, clDirectionUp, true}}) {
    SCOPED_TRACE(c.why);
    OpenRoom(MaxCellsX, MaxCellsY);
    if (c.wallAbove) {
      // A wall at the bottom of (5, 3) closes the way up from (5, 4). OpenRoom runs for each case,
      // so the wall does not carry over.
      gCellWall[5][3] = clWallBottom;
      FillPassages();
    }
    gHunting = 1;
    gNewTarget = 0;
    gTargetX = c.targetX;
    gTargetY = c.targetY;
    gPathIndex = c.pathIndex;
    gPath[99] = c.nextStep;
    Decide(abay, 10);  // it arrived walking left
    EXPECT_EQ(Pending(abay), (Actions{6}));
    EXPECT_EQ(gHunting, 0);
    // The index is unchanged: a step that cannot be taken is not used up.
    EXPECT_EQ(gPathIndex, c.pathIndex);
  }
  EXPECT_EQ(gDiagnosticText, "");
}

}  // namespace
