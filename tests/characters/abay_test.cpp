#include <vector>

#include "character_fixture.h"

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
  for (const AttackCase& c :
       {AttackCase{clDirectionUp, 1, 48, 7}, AttackCase{clDirectionUp, 10, 57, 7},
        AttackCase{clDirectionLeft, 1, 58, 10}, AttackCase{clDirectionLeft, 10, 67, 10}}) {
    SCOPED_TRACE(testing::Message() << "direction " << c.direction << " variant " << c.variant);
    Place(abay, 3, 3, 7);
    abay.HeroTick = 5;
    abay.StackPutKill(c.direction, c.variant);
    EXPECT_EQ(abay.HeroAction, c.attack);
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
