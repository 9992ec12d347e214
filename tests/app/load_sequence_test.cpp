/*
 * Checks the staged load: each StartLoadStep call advances gLoadStep and does one of six steps,
 * from creating the actions and characters to building the room. The results lie in globals, so
 * the fixture resets the game before and after each test, and setup goes from reset to art, room
 * size, layers, clock and seed. A picture that is absent surfaces as a ResourceError from the step
 * that needs it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/clock.h"
#include "app/game_reset.h"
#include "app/load_steps.h"
#include "app/state/diagnostics.h"
#include "app/state/frame_layers.h"
#include "app/state/room_grid.h"
#include "app/state/tick_flags.h"
#include "assets/Quenbry_Action.h"
#include "bankers/Quenbry_Banker.h"
#include "characters/abay/Quenbry_Abay.h"
#include "platform/png/image_store.h"
#include "platform/system/random.h"
#include "tests/support/synthetic_art.h"

namespace {

class LoadSequence : public ::testing::Test {
 protected:
  void SetUp() override { Prepare({}); }
  void TearDown() override { ResetGame(); }
  static void Prepare(const std::vector<std::string>& leaveOut) {
    ResetGame();
    test_art::RegisterAll(TheImageStore(), leaveOut);
    SizeRoomToScreen(1920, 1080);
    CreateFrameLayers();
    SetTimeOfDaySource([] { return TimeOfDay{0, 0, 0}; });
    RandomSeed(4);
  }
  // Summing gives a count because BankerActive is 0 or 1 here; slots run from 1 to 10, so index 0
  // is skipped.
  static int ActiveBankers() {
    int active = 0;
    for (int slot = 1; slot <= 10; ++slot) active += gBankers[slot]->BankerActive;
    return active;
  }
};

TEST_F(LoadSequence, SixStepsThenNoMore) {
  for (int step = 1; step <= 5; ++step) {
    EXPECT_EQ(StartLoadStep(), LoadStepEnd::NextStep) << step;
    EXPECT_EQ(gLoadStep, step);
  }
  EXPECT_EQ(StartLoadStep(), LoadStepEnd::StartGame);
  // A seventh call is refused and leaves its message in StartLoadStepError, while gDiagnosticText
  // stays empty.
  EXPECT_EQ(StartLoadStep(), LoadStepEnd::Invalid);
  EXPECT_EQ(StartLoadStepError, "StartLoadStep error!");
  EXPECT_EQ(gDiagnosticText, "");
}

TEST_F(LoadSequence, FirstStepCreatesTheActionsAndCharacters) {
  StartLoadStep();
  ASSERT_NE(gAbay, nullptr);
  for (int slot = 1; slot <= 10; ++slot) {
    ASSERT_NE(gBankers[slot], nullptr);
    EXPECT_EQ(gBankers[slot]->BankerSlot, slot);
  }
  EXPECT_EQ(gAction[77]->FrameCount, 79);
  EXPECT_TRUE(gAction[7]->Frame(clKindAbay, 1).Empty());
}

TEST_F(LoadSequence, LastStepBuildsTheRoomAndLeavesTwoToNineBankersInTheLowestSlots) {
  for (int step = 1; step <= 6; ++step) StartLoadStep();
  // The counter reads 000 and the clock 00:00:00 on the room.
  for (int x : {17, 29, 50, 62, 82, 94, 215, 227, 239}) {
    EXPECT_EQ(gFrameBuffer.At(x + 5, 10), test_art::NameColor("font_0")) << x;
    EXPECT_EQ(gBackgroundLayer.At(x + 5, 10), test_art::NameColor("font_0")) << x;
  }
  EXPECT_TRUE(gSpawnOdds == 180 || gSpawnOdds == 40);

  // Re-running the last step with other seeds shows every count from 2 to 9.
  std::set<int> counts;
  for (uint64_t seed = 1; seed <= 100; ++seed) {
    RandomSeed(seed);
    // Putting the counter back to 5 makes the next call run the sixth step again without repeating
    // the first five.
    gLoadStep = 5;
    ASSERT_EQ(StartLoadStep(), LoadStepEnd::StartGame);
    const int active = ActiveBankers();
    counts.insert(active);
    for (int slot = 1; slot <= 10; ++slot) {
      EXPECT_EQ(gBankers[slot]->BankerActive, slot <= active ? 1 : 0);
    }
  }
  EXPECT_EQ(counts, (std::set<int>{2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(LoadSequence, AMissingPictureStopsItsStepWithTheStoresMessage) {
  Prepare({"font_7"});
  for (int step = 1; step <= 4; ++step) StartLoadStep();
  try {
    StartLoadStep();
    FAIL() << "step 5 went through";
  } catch (const ResourceError& error) {
    EXPECT_STREQ(error.what(), "Resource \"font_7\" not found");
  }
  // The counter moves before the step's work, so it reads 5 although the step threw. Fonts loaded
  // before the failing one are kept: slot 6 is filled, slot 7 is empty.
  EXPECT_EQ(gLoadStep, 5);
  EXPECT_FALSE(gImageFont[6].Empty());
  EXPECT_TRUE(gImageFont[7].Empty());
}

}  // namespace
