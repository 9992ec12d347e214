/*
 * Checks that gDrawOrder, the slots in painting order, stays sorted by gDepthKey while bankers
 * move. A key is HeroY times the scene width plus HeroX, so the row decides first and the column
 * breaks ties. UpdateHeroX and UpdateHeroY recompute the position from cell and shift and move the
 * banker's entry, and MoveStep has the same effect for a walk. Both arrays are used from index 1
 * and must change together.
 */
#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/state/room_grid.h"
#include "bankers/Quenbry_Banker.h"
#include "tests/support/character_fixture.h"

namespace {

class DrawOrderTest : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    UnplacedDrawOrder();
    for (uint8_t slot = 1; slot <= BankerSlots; ++slot) {
      gBankers[slot] = std::make_unique<MyClassBanker>(clKindBanker, slot);
    }
  }

  static MyClassBanker& Banker(int aSlot) { return *gBankers[aSlot]; }

  // Positions start at 1, so 0 can stand for a slot that is missing from the order.
  static int PositionOf(int aSlot) {
    for (int i = 1; i <= BankerSlots; ++i) {
      if (gDrawOrder[i] == aSlot) return i;
    }
    return 0;
  }

  static std::vector<int> Order() { return {gDrawOrder + 1, gDrawOrder + BankerSlots + 1}; }

  // Every slot once, keys ascending, and each key that of the banker it belongs to (or
  // the unplaced key of one never placed).
  static void ExpectConsistent(const std::array<bool, BankerSlots + 1>& aPlaced) {
    std::vector<int> slots = Order();
    std::sort(slots.begin(), slots.end());
    for (int i = 1; i <= BankerSlots; ++i) ASSERT_EQ(slots[i - 1], i);
    for (int i = 1; i < BankerSlots; ++i) ASSERT_LE(gDepthKey[i], gDepthKey[i + 1]) << i;
    for (int i = 1; i <= BankerSlots; ++i) {
      const MyClassBanker& b = Banker(gDrawOrder[i]);
      const int32_t key = aPlaced[b.BankerSlot] ? b.HeroY * gSceneWidth + b.HeroX : 480000;
      ASSERT_EQ(gDepthKey[i], key) << "slot " << +b.BankerSlot;
    }
  }
};

TEST_F(DrawOrderTest, BankerWalkingDownIsPaintedAfterTheLowerOneOnceItsKeyIsLarger) {
  MyClassBanker& walker = Banker(1);
  MyClassBanker& stander = Banker(2);
  Place(stander, 2, 3, 0);  // key 200 * 1200 + 100
  Place(walker, 3, 2, 9);   // walking down from key 100 * 1200 + 200
  ASSERT_LT(PositionOf(1), PositionOf(2));
  // The stander's key is 240100. At y = 199 the walker's key is still 239000; at y = 200 it is
  // 240200, larger only through its column. The swap must therefore come with the step that
  // reaches the row, not earlier.
  for (int step = 1; step <= 14; ++step) {
    walker.MoveStep();
    const bool walkerKeyLarger =
        walker.HeroY * gSceneWidth + walker.HeroX > stander.HeroY * gSceneWidth + stander.HeroX;
    EXPECT_EQ(PositionOf(1) > PositionOf(2), walkerKeyLarger) << "step " << step;
    EXPECT_EQ(walkerKeyLarger, step == 14) << "step " << step;
  }
  std::array<bool, BankerSlots + 1> placed{};
  placed[1] = placed[2] = true;
  ExpectConsistent(placed);
}

TEST_F(DrawOrderTest, EqualKeysKeepTheirOrder) {
  Place(Banker(5), 4, 4, 0);
  Place(Banker(3), 4, 4, 0);
  ASSERT_EQ(gDepthKey[PositionOf(5)], gDepthKey[PositionOf(3)]);
  // Which of the two comes first is recorded, not prescribed; what matters is that updates with an
  // equal key leave them alone. Otherwise they would trade places in the painting order while
  // standing still.
  const bool fiveFirst = PositionOf(5) < PositionOf(3);
  const std::vector<int> before = Order();
  for (int i = 0; i < 3; ++i) {
    Banker(3).UpdateHeroX();
    Banker(5).UpdateHeroY();
    Banker(5).UpdateHeroX();
    Banker(3).UpdateHeroY();
  }
  EXPECT_EQ(Order(), before);
  // Another banker passing the pair both ways swaps around it, never within it.
  Place(Banker(1), 1, 1, 0);
  // The pair's key is 360300. Rows 8 and 6 put banker 1 behind it (840000 and 600000), rows 1 and
  // 2 in front of it (0 and 120000), so each step crosses the pair.
  for (const uint8_t row : {uint8_t{8}, uint8_t{1}, uint8_t{6}, uint8_t{2}}) {
    Banker(1).HeroCellY = row;
    Banker(1).UpdateHeroY();
    EXPECT_EQ(PositionOf(5) < PositionOf(3), fiveFirst) << "row " << +row;
    EXPECT_EQ(std::abs(PositionOf(5) - PositionOf(3)), 1);
  }
}

TEST_F(DrawOrderTest, KeyStayingBetweenItsNeighboursMovesNothing) {
  Place(Banker(7), 1, 1, 0);
  Place(Banker(8), 1, 2, 0);
  Place(Banker(9), 1, 3, 0);
  const std::vector<int> before = Order();
  ASSERT_EQ(PositionOf(8), PositionOf(7) + 1);
  Banker(8).HeroShiftY = 90;  // still above banker 9's row
  Banker(8).UpdateHeroY();
  EXPECT_EQ(Order(), before);
  // The order is unchanged, but the stored key must still be the new one, 228000, which is below
  // banker 9's 240000.
  EXPECT_EQ(gDepthKey[PositionOf(8)], 190 * gSceneWidth);
}

TEST_F(DrawOrderTest, StaysSortedThroughRandomMoves) {
  std::array<bool, BankerSlots + 1> placed{};
  for (int move = 0; move < 3000; ++move) {
    const int slot = 1 + static_cast<int>(Random(BankerSlots));
    MyClassBanker& b = Banker(slot);
    if (!placed[slot] || Random(10) == 0) {
      Place(b, static_cast<uint8_t>(1 + Random(gCellsX)), static_cast<uint8_t>(1 + Random(gCellsY)),
            0);
      placed[slot] = true;
    } else {
      // A few pixels in any direction, as a walk or a strike's shift would move it.
      b.HeroShiftX = static_cast<int8_t>(static_cast<int>(Random(61)) - 30);
      b.HeroShiftY = static_cast<int8_t>(static_cast<int>(Random(61)) - 30);
      // Between the two updates the key mixes a new coordinate with an old one, so the order has
      // to come out sorted whichever is updated first.
      if (Random(2) == 0) {
        b.UpdateHeroX();
        b.UpdateHeroY();
      } else {
        b.UpdateHeroY();
        b.UpdateHeroX();
      }
    }
    // A failed ASSERT only leaves the helper; this wrapper ends the test as well, at the first bad
    // move.
    ASSERT_NO_FATAL_FAILURE(ExpectConsistent(placed)) << "move " << move;
  }
}

}  // namespace
