// The protagonist's strike: when it lands, which bankers it takes, and where the
// protagonist ends up afterwards.
#include <memory>
#include <vector>

#include "app/state/diagnostics.h"
#include "app/state/room_grid.h"
#include "app/state/tick_flags.h"
#include "bankers/Quenbry_Banker.h"
#include "characters/abay/Quenbry_Abay.h"
#include "tests/support/character_fixture.h"

namespace {

using Actions = std::vector<uint32_t>;

class KillTest : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    UnplacedDrawOrder();
    gAbay = std::make_unique<MyClassAbay>(clKindAbay, 0);
    for (uint8_t slot = 1; slot <= BankerSlots; ++slot) {
      gBankers[slot] = std::make_unique<MyClassBanker>(clKindBanker, slot);
    }
  }

  static MyClassAbay& Abay() { return *gAbay; }
  static MyClassBanker& Banker(int slot) { return *gBankers[slot]; }

  // A banker that stands still, close to the protagonist at its last decision.
  static MyClassBanker& CloseBanker(int slot, uint8_t x, uint8_t y, uint32_t action = 0) {
    MyClassBanker& banker = Banker(slot);
    Place(banker, x, y, action);
    banker.BankerActive = 1;
    banker.BankerClose = 1;
    banker.BankerAlarmed = 1;
    return banker;
  }

  static void PlaceAbay(uint8_t x, uint8_t y, uint32_t action) {
    Place(Abay(), x, y, action);
    gAbayCellX = x;
    gAbayCellY = y;
  }

  // The protagonist's part of one game tick; the bankers hold still.
  static void Step() {
    gHalfTick = gHalfTick != 0 ? 0 : 1;
    Abay().AdvanceAction();
    Abay().CheckKill();
    Abay().NextAction();
  }

  // Steps until the protagonist starts an attack; its shift in the step where the strike
  // landed, or 0 when it never did within the ticks given.
  static int StepUntilStrike(int ticks) {
    for (int tick = 0; tick < ticks; ++tick) {
      gHalfTick = gHalfTick != 0 ? 0 : 1;
      Abay().AdvanceAction();
      const int shift = Abay().HeroShiftX + Abay().HeroShiftY;
      Abay().CheckKill();
      if (InSet(gSetActionKill, Abay().HeroAction)) return shift;
      Abay().NextAction();
    }
    return 0;
  }

  // Steps until the protagonist runs an action other than an attack again.
  static void StepThroughAttack() {
    for (int tick = 0; tick < 400 && InSet(gSetActionKill, Abay().HeroAction); ++tick) Step();
  }
};

struct ApproachCase {
  const char* from;
  uint32_t walk;
  uint8_t abayX, abayY;
  int strikeShift, attackShift;
  int movesAfterAttack;
  uint32_t attackBase, deathBase;
};

TEST_F(KillTest, WalkingUpOrLeftIntoReachStrikesThenStepsIntoTheBankersCell) {
  for (const ApproachCase& c : {ApproachCase{"below", 7, 4, 5, -70, -75, 4, 47, 77},
                                ApproachCase{"the right", 10, 5, 4, -63, -57, 6, 57, 67}}) {
    SCOPED_TRACE(c.from);
    MyClassBanker& banker = CloseBanker(3, 4, 4);
    PlaceAbay(c.abayX, c.abayY, c.walk);
    RandomScript({4});  // attack and death 5
    EXPECT_EQ(StepUntilStrike(100), c.strikeShift);
    EXPECT_EQ(Abay().HeroAction, c.attackBase + 5);
    EXPECT_EQ(Abay().HeroTick, 1);
    EXPECT_EQ(Abay().HeroShiftX + Abay().HeroShiftY, c.attackShift);
    EXPECT_EQ(Abay().HeroX, (c.abayX - 1) * CellSize + Abay().HeroShiftX);
    EXPECT_EQ(Abay().HeroY, (c.abayY - 1) * CellSize + Abay().HeroShiftY);
    EXPECT_EQ(gAbayX, Abay().HeroX);
    EXPECT_EQ(gAbayY, Abay().HeroY);
    EXPECT_EQ(Pending(Abay()), (Actions{c.walk}));
    EXPECT_EQ(banker.HeroAction, c.deathBase + 5);
    EXPECT_EQ(banker.BankerAlarmed, 0);

    StepThroughAttack();
    ASSERT_EQ(Abay().HeroAction, c.walk);
    int moves = 0;
    while (Abay().HeroCellX != 4 || Abay().HeroCellY != 4) {
      if (gHalfTick == 0) ++moves;  // the next Step advances
      Step();
      ASSERT_LT(moves, 20);
    }
    EXPECT_EQ(moves, c.movesAfterAttack);
    EXPECT_EQ(Abay().HeroShiftX + Abay().HeroShiftY, 0);
  }
  EXPECT_EQ(gDiagnosticText, "");
}

struct NoStrikeCase {
  const char* from;
  uint32_t walk;
  uint8_t abayX, abayY;
};

TEST_F(KillTest, ComingFromAboveOrFromTheLeftNeverStrikes) {
  for (const NoStrikeCase& c :
       {NoStrikeCase{"above", 9, 4, 3}, NoStrikeCase{"the left", 8, 3, 4}}) {
    SCOPED_TRACE(c.from);
    MyClassBanker& banker = CloseBanker(1, 4, 4);
    PlaceAbay(c.abayX, c.abayY, c.walk);
    for (int tick = 0; tick < 40; ++tick) Step();
    EXPECT_EQ(Abay().HeroCellX, 4);
    EXPECT_EQ(Abay().HeroCellY, 4);
    EXPECT_EQ(banker.HeroAction, 0u);
    EXPECT_FALSE(InSet(gSetActionKill, Abay().HeroAction));
  }
}

TEST_F(KillTest, BankersStruckInOneTickShareTheVariantAndTheProtagonistAttacksOnce) {
  CloseBanker(2, 4, 4);
  CloseBanker(7, 4, 4);
  MyClassBanker& far = CloseBanker(9, 4, 3);
  PlaceAbay(4, 5, 7);
  RandomScript({2});
  EXPECT_EQ(StepUntilStrike(100), -70);
  EXPECT_EQ(Abay().HeroAction, 50u);
  EXPECT_EQ(Banker(2).HeroAction, 80u);
  EXPECT_EQ(Banker(7).HeroAction, 80u);
  EXPECT_EQ(far.HeroAction, 0u);

  // Already attacking, it strikes a banker that comes into reach but keeps its attack.
  const uint8_t tick = Abay().HeroTick;
  Place(far, 4, 4, 0);
  RandomScript({8});
  Abay().CheckKill();
  EXPECT_EQ(far.HeroAction, 77u + 9);
  EXPECT_EQ(Abay().HeroAction, 50u);
  EXPECT_EQ(Abay().HeroTick, tick);
  EXPECT_EQ(Abay().HeroShiftY, -75);
  EXPECT_EQ(Pending(Abay()), (Actions{7}));
}

TEST_F(KillTest, ADyingOrFarOrUnwaryBankerIsNotStruck) {
  MyClassBanker& dying = CloseBanker(1, 4, 4, 80);
  dying.HeroTick = 9;
  MyClassBanker& unwary = CloseBanker(2, 4, 4);
  unwary.BankerClose = 0;
  MyClassBanker& gone = CloseBanker(3, 4, 4);
  gone.BankerActive = 0;
  PlaceAbay(4, 5, 7);
  EXPECT_EQ(StepUntilStrike(28), 0);
  EXPECT_EQ(Abay().HeroCellY, 4);  // walked in beside them
  EXPECT_EQ(dying.HeroAction, 80u);
  EXPECT_EQ(dying.HeroTick, 9);
  EXPECT_EQ(unwary.HeroAction, 0u);
  EXPECT_EQ(gone.HeroAction, 0u);
}

TEST_F(KillTest, PendingTurnsGiveWayToTheAttack) {
  CloseBanker(4, 5, 4);
  PlaceAbay(5, 4, 13);  // turning from down to left, then up, to walk up
  Abay().StackPut(18);
  Abay().StackPut(7);
  RandomScript({0});
  Abay().CheckKill();
  EXPECT_EQ(Abay().HeroAction, 58u);
  EXPECT_EQ(Pending(Abay()), (Actions{10}));
  EXPECT_EQ(Abay().HeroShiftX, -57);
  EXPECT_EQ(Abay().HeroShiftY, 0);
}

struct EdgeCase {
  const char* where;
  uint32_t stay;
  uint8_t x, y;
  uint8_t wallX, wallY;
  room_placement::Wall wall;
  bool stepsOn;
};

// Struck from the same cell where the room's edge or a wall closes the side it faces, the
// protagonist strikes in place and stays; where the side is open it steps through.
TEST_F(KillTest, AStrikeNeverCarriesTheProtagonistOutOfTheRoomOrThroughAWall) {
  const std::vector<EdgeCase> cases = {
      {"top row facing up", 3, 4, 1, 0, 0, clWallNone, false},
      {"left column facing left", 6, 1, 4, 0, 0, clWallNone, false},
      {"wall above", 3, 4, 5, 4, 4, clWallBottom, false},
      {"wall on the left", 6, 5, 4, 4, 4, clWallRight, false},
      {"open above", 3, 4, 5, 0, 0, clWallNone, true},
      {"open on the left", 6, 5, 4, 0, 0, clWallNone, true},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.where);
    OpenRoom(MaxCellsX, MaxCellsY);
    gCellWall[c.wallX][c.wallY] = c.wall;
    FillPassages();
    const bool up = c.stay == 3;
    MyClassBanker& banker = CloseBanker(1, c.x, c.y);
    PlaceAbay(c.x, c.y, c.stay);
    RandomScript({0});
    Abay().CheckKill();
    EXPECT_EQ(banker.HeroAction, up ? 78u : 68u);
    EXPECT_EQ(Abay().HeroAction, up ? 48u : 58u);
    const uint32_t walk = up ? 7 : 10;
    EXPECT_EQ(Pending(Abay()), (Actions{c.stepsOn ? walk : c.stay}));
    const int shift = c.stepsOn ? (up ? -75 : -57) : 0;
    EXPECT_EQ(Abay().HeroShiftX + Abay().HeroShiftY, shift);

    StepThroughAttack();
    for (int tick = 0; tick < 12; ++tick) Step();
    const int endX = c.stepsOn && !up ? c.x - 1 : c.x;
    const int endY = c.stepsOn && up ? c.y - 1 : c.y;
    EXPECT_EQ(Abay().HeroCellX, endX);
    EXPECT_EQ(Abay().HeroCellY, endY);
    EXPECT_EQ(Abay().HeroX, (endX - 1) * CellSize + Abay().HeroShiftX);
    EXPECT_EQ(Abay().HeroY, (endY - 1) * CellSize + Abay().HeroShiftY);
    EXPECT_EQ(gAbayCellX, endX);
    EXPECT_EQ(gAbayCellY, endY);
  }
}

}  // namespace
