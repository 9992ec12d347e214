/*
 * Checks how EventScheduler picks a hunt target, re-aims it, brings in bankers and redraws the
 * spawn odds. The fixture creates the characters, switches all ten bankers off and gives each a
 * cell that tells it apart. Each test then activates some slots, queues random draws with
 * RandomScript and runs the body once through Run. The queued values must follow the scheduler's
 * order of draws: hunt draws first, then the appearance, then the odds. A pending count of zero
 * shows that the run consumed the whole script.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "app/clock.h"
#include "app/game_reset.h"
#include "app/load_steps.h"
#include "app/state/frame_layers.h"
#include "app/state/kill_counter.h"
#include "app/state/tick_flags.h"
#include "app/tick.h"
#include "assets/Quenbry_Action.h"
#include "bankers/Quenbry_Banker.h"
#include "characters/abay/Quenbry_Abay.h"
#include "platform/system/random.h"

namespace {

class Scheduler : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGame();
    ASSERT_EQ(StartLoadStep(), LoadStepEnd::NextStep);  // creates the characters
    CreateFrameLayers();
    // Counts the clock reads, so a test can tell calls that did the work from calls that only
    // counted.
    SetTimeOfDaySource([this] {
      ++clockReads_;
      return TimeOfDay{};
    });
    // HeroCellX equals the slot number, so the target's coordinates alone show which banker was
    // chosen.
    for (int slot = 1; slot <= 10; ++slot) {
      Banker(slot).BankerActive = 0;
      Banker(slot).HeroCellX = static_cast<uint8_t>(slot);
      Banker(slot).HeroCellY = static_cast<uint8_t>(slot % 7 + 1);
    }
    gSpawnOdds = 180;
    RandomSeed(1);
  }
  void TearDown() override { ResetGame(); }

  static MyClassBanker& Banker(int slot) { return *gBankers[slot]; }
  // Changes only the slots it is given; those activated earlier in the same test stay active.
  static void Activate(std::initializer_list<int> slots, bool alarmed = false) {
    for (int slot : slots) {
      Banker(slot).BankerActive = 1;
      Banker(slot).BankerAlarmed = alarmed ? 1 : 0;
    }
  }
  // Runs the scheduler's body once (its 11th call).
  static void Run() {
    // At 10 the next call is the 11th, so the body runs without ten idle calls before it.
    gSchedulerTick = 10;
    EventScheduler();
  }
  static void ExpectTarget(int slot) {
    EXPECT_EQ(gHunting, 1);
    EXPECT_EQ(gNewTarget, 1);
    EXPECT_EQ(gTargetX, Banker(slot).HeroCellX);
    EXPECT_EQ(gTargetY, Banker(slot).HeroCellY);
  }

  int clockReads_ = 0;
};

TEST_F(Scheduler, WorksOnEvery11thCallOnly) {
  gKillTableDirty = 1;
  for (int call = 1; call <= 10; ++call) EventScheduler();
  EXPECT_EQ(gSchedulerTick, 10);
  EXPECT_EQ(clockReads_, 0);
  EXPECT_EQ(gKillTableDirty, 1);
  RandomScript({1, 1});  // no appearance, odds kept
  EventScheduler();
  EXPECT_EQ(gSchedulerTick, 0);
  EXPECT_EQ(clockReads_, 1);
  EXPECT_EQ(gKillTableDirty, 0);
  EXPECT_EQ(RandomScriptPending(), 0);
}

TEST_F(Scheduler, ARequestWithNoActiveBankerIsDropped) {
  gHuntRequest = 1;
  // The first 0 is the scan direction; the nine tries 0 to 8 then stand for slots 1 to 9, all
  // inactive.
  RandomScript({0, 0, 1, 2, 3, 4, 5, 6, 7, 8, /*appear*/ 1, /*odds*/ 1});
  Run();
  EXPECT_EQ(RandomScriptPending(), 0);
  EXPECT_EQ(gHuntRequest, 0);
  EXPECT_EQ(gTargetChosen, 0);
  EXPECT_EQ(gHunting, 0);
  EXPECT_EQ(gNewTarget, 0);
}

TEST_F(Scheduler, AnAlarmedBankerIsPreferredScanningEitherWay) {
  struct Case {
    uint32_t direction;
    int slot;
  };
  for (const Case& c : {Case{0, 3}, Case{1, 7}}) {
    gHuntRequest = 1;
    gHunting = 0;
    gTargetChosen = 0;
    Activate({5});
    Activate({3, 7}, true);
    // Direction 0 scans up from slot 1 and meets 3 first; direction 1 scans down from 10 and meets
    // 7. An alarmed hit uses no random tries, so only the appearance and odds draws follow.
    RandomScript({c.direction, 1, 1});
    Run();
    EXPECT_EQ(RandomScriptPending(), 0);
    EXPECT_EQ(gTargetChosen, 1);
    EXPECT_EQ(gTargetSlot, c.slot);
    ExpectTarget(c.slot);
  }
}

TEST_F(Scheduler, WithoutAlarmedBankersRandomTriesFindAnActiveOne) {
  gHuntRequest = 1;
  Activate({5});
  // A try of n means slot n + 1: slots 1 and 4 miss, and the third try, 4, hits slot 5.
  RandomScript({0, /*tries*/ 0, 3, 4, /*appear*/ 1, 1});
  Run();
  EXPECT_EQ(RandomScriptPending(), 0);
  EXPECT_EQ(gTargetSlot, 5);
  EXPECT_EQ(gTargetChosen, 1);
  ExpectTarget(5);
}

TEST_F(Scheduler, WhenAllTriesMissTheSlotHeldFromBeforeIsUsedIfActive) {
  gHuntRequest = 1;
  gTargetSlot = 5;
  Activate({5});
  // After the direction, all nine tries land on inactive slot 1. The hunt still starts on slot 5,
  // but gTargetChosen stays 0.
  RandomScript({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1});
  Run();
  EXPECT_EQ(RandomScriptPending(), 0);
  EXPECT_EQ(gTargetChosen, 0);
  ExpectTarget(5);
}

TEST_F(Scheduler, WhileHuntingTheTargetIsReaimedOneRunInFour) {
  gHuntRequest = 1;
  gHunting = 1;
  gTargetChosen = 1;
  gTargetSlot = 5;
  Activate({5});
  Activate({8}, true);
  RandomScript({2, 1, 1});  // not this run
  Run();
  EXPECT_EQ(RandomScriptPending(), 0);
  EXPECT_EQ(gNewTarget, 0);
  EXPECT_EQ(gTargetSlot, 5);
  // This run: the target is not alarmed, so an alarmed one takes its place.
  RandomScript({0, 0, 1, 1});
  // The leading 0 allows the re-aim and the second 0 is the scan direction.
  Run();
  EXPECT_EQ(RandomScriptPending(), 0);
  EXPECT_EQ(gTargetSlot, 8);
  ExpectTarget(8);
  // The target moved: the next re-aim follows it.
  Banker(8).HeroCellX = 2;
  // Cleared so that ExpectTarget proves this run raised it again. Slot 8 is already alarmed, so
  // the script holds no direction draw.
  gNewTarget = 0;
  RandomScript({0, 1, 1});
  Run();
  ExpectTarget(8);
}

TEST_F(Scheduler, WhileHuntingAnInactiveOrMissingTargetEndsTheRequest) {
  gHuntRequest = 1;
  gHunting = 1;
  gTargetChosen = 1;
  gTargetSlot = 4;
  RandomScript({0, 1, 1});
  Run();
  EXPECT_EQ(gHuntRequest, 0);
  EXPECT_EQ(gTargetChosen, 0);

  // The run above cleared gTargetChosen, so this request is dropped for having no target rather
  // than an inactive one.
  gHuntRequest = 1;
  RandomScript({0, 1, 1});
  Run();
  EXPECT_EQ(gHuntRequest, 0);
  EXPECT_EQ(gHunting, 1);  // cleared by the protagonist, not here
  EXPECT_EQ(RandomScriptPending(), 0);
}

TEST_F(Scheduler, AnAppearanceTakesTheFirstFreeSlotInTheScanDirection) {
  Activate({1});
  // Slot 1 is taken, so the upward scan settles on slot 2.
  RandomScript({0, 0});  // appear, scanning upwards
  Run();
  EXPECT_EQ(Banker(2).BankerActive, 1);
  EXPECT_EQ(Banker(10).BankerActive, 0);

  RandomSeed(2);
  RandomScript({0, 1});  // appear, scanning downwards
  Run();
  EXPECT_EQ(Banker(10).BankerActive, 1);
  EXPECT_EQ(Banker(3).BankerActive, 0);
}

TEST_F(Scheduler, WithEverySlotActiveNobodyAppears) {
  Activate({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  // The appearance and its direction are still drawn although no slot is free; the final 1 keeps
  // the odds.
  RandomScript({0, 0, 1});
  Run();
  EXPECT_EQ(RandomScriptPending(), 0);
}

TEST_F(Scheduler, SpawnOddsAreRedrawnOneRunIn240) {
  RandomScript({0});
  ChooseSpawnOdds();
  EXPECT_EQ(gSpawnOdds, 180);
  RandomScript({1});
  ChooseSpawnOdds();
  EXPECT_EQ(gSpawnOdds, 40);
  // The odds stand at 40 here, so a return to 180 shows that the redraw took place.
  RandomScript({1, 0, 0});  // no appearance; redraw: 180
  Run();
  EXPECT_EQ(gSpawnOdds, 180);
  EXPECT_EQ(RandomScriptPending(), 0);
}

}  // namespace
