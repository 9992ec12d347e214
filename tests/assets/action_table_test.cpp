/*
 * Checks the action table in two states: newly created, and filled with frame counts, directions,
 * moving flags and action sets. The tests work on the shared globals gAction and gSetAction..., so
 * each one resets the game before and after, and none depends on what another left behind. The
 * order is reset, create, fill.
 */
#include <gtest/gtest.h>

#include <array>

#include "app/game_reset.h"
#include "app/state/room_grid.h"
#include "assets/Quenbry_Action.h"

namespace {

class ActionTable : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGame();
    CreateActions();
    FillActionTable();
  }
  void TearDown() override { ResetGame(); }
};

// Does without the fixture, whose SetUp would already have filled the table, and therefore resets
// at both ends itself.
TEST(ActionTableBeforeFill, NewActionsAreEmptyAndSetsHoldNothing) {
  ResetGame();
  CreateActions();
  for (const auto& action : gAction) {
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->FrameCount, 0);
    EXPECT_EQ(action->Direction, 0U);
    EXPECT_EQ(action->Moving, 0);
    for (uint8_t kind : {clKindAbay, clKindBanker}) {
      for (uint8_t k = 1; k <= FrameSlots; ++k) EXPECT_TRUE(action->Frame(kind, k).Empty());
    }
  }
  EXPECT_FALSE(InSet(gSetActionBase, 0));
  EXPECT_FALSE(InSet(gSetActionWalk, 7));
  ResetGame();
}

TEST_F(ActionTable, EveryActionIsInExactlyOneSetAndNoSetGoesPast87) {
  const std::array<const ActionSet*, 8> sets = {&gSetActionBase, &gSetActionStay, &gSetActionTurn,
                                                &gSetActionWalk, &gSetActionRand, &gSetActionGrab,
                                                &gSetActionKill, &gSetActionDie};
  // Runs on to 255, well past the last action, so a stray number in one of the sets is caught too.
  for (uint32_t n = 0; n < 256; ++n) {
    int holders = 0;
    for (const ActionSet* set : sets) holders += InSet(*set, n) ? 1 : 0;
    EXPECT_EQ(holders, n < ActionCount ? 1 : 0) << "action " << n;
  }
  struct Range {
    const ActionSet* set;
    uint32_t first, last;
  };
  for (const Range& r : {Range{&gSetActionBase, 0, 2}, Range{&gSetActionStay, 3, 6},
                         Range{&gSetActionWalk, 7, 10}, Range{&gSetActionTurn, 11, 18},
                         Range{&gSetActionRand, 19, 44}, Range{&gSetActionGrab, 45, 47},
                         Range{&gSetActionKill, 48, 67}, Range{&gSetActionDie, 68, 87}}) {
    // Both ends count, so 19..44 makes 44 - 19 + 1 = 26 actions.
    EXPECT_EQ(r.set->count(), r.last - r.first + 1);
    EXPECT_TRUE(InSet(*r.set, r.first) && InSet(*r.set, r.last));
  }
  // Sets are told apart by value.
  EXPECT_NE(gSetActionBase, gSetActionStay);
  EXPECT_FALSE(InSet(gSetActionDie, 300));
}

TEST_F(ActionTable, FrameCountsDirectionsAndMovingFollowTheTable) {
  struct Case {
    int action;
    int frames;
    uint32_t direction;
  };
  // Directions are 1 up, 2 right, 3 down and 4 left. A turn carries the direction it ends in:
  // action 13 turns from down to left and so has 4.
  const Case cases[] = {
      {0, 1, 3},   {1, 17, 3},  {2, 16, 3},  {3, 3, 1},   {4, 3, 2},   {5, 3, 3},
      {6, 3, 4},   {7, 8, 1},   {8, 8, 2},   {9, 8, 3},   {10, 8, 4},  {11, 4, 2},
      {12, 4, 3},  {13, 4, 4},  {14, 4, 3},  {15, 4, 2},  {16, 4, 1},  {17, 4, 4},
      {18, 4, 1},  {19, 6, 3},  {26, 11, 3}, {27, 38, 3}, {44, 27, 3}, {45, 10, 3},
      {47, 14, 3}, {48, 35, 1}, {50, 49, 1}, {57, 63, 1}, {58, 35, 4}, {65, 52, 4},
      {66, 40, 4}, {67, 70, 4}, {68, 40, 3}, {77, 79, 3}, {80, 59, 3}, {87, 69, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(gAction[c.action]->FrameCount, c.frames) << "action " << c.action;
    EXPECT_EQ(gAction[c.action]->Direction, c.direction) << "action " << c.action;
  }
  for (int n = 0; n < ActionCount; ++n) {
    EXPECT_EQ(gAction[n]->Moving, (n >= 7 && n <= 10) ? 1 : 0) << "action " << n;
    EXPECT_GE(gAction[n]->FrameCount, 1);
    EXPECT_LT(gAction[n]->FrameCount, FrameSlots);  // slot 80 is never played
    // Only stays, walks, turns and attacks face anywhere but down.
    const bool mayTurn = (n >= 3 && n <= 18) || (n >= 48 && n <= 67);
    if (!mayTurn) {
      EXPECT_EQ(gAction[n]->Direction, clDirectionDown) << "action " << n;
    }
  }
}

// The pictures that each load step brings in follow from the frame counts: a stay
// picture fills slots 1..3 of its actions (and of action 0 for the down stay).
TEST_F(ActionTable, FrameCountsAddUpToThePicturesOfEachLoadStep) {
  auto sum = [](int first, int last) {
    int total = 0;
    for (int n = first; n <= last; ++n) total += gAction[n]->FrameCount;
    return total;
  };
  // Actions 0 and 3 to 6 show a stay picture in three slots each, whatever their FrameCount says,
  // so they are added as 15 and not summed.
  const int staySlots = 5 * 3;
  // Walks and turns give 4 * 8 + 8 * 4 = 64; with the 15 stay slots that leaves 926 frames for the
  // twenty attacks.
  EXPECT_EQ(sum(7, 18) + staySlots + sum(48, 67), 1005);
  EXPECT_EQ(sum(7, 18) + staySlots + sum(45, 47) + sum(1, 2) + sum(68, 87), 1323);
  EXPECT_EQ(sum(19, 44), 702);
}

}  // namespace
