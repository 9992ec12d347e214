// Every 11th tick: the clock, the kill counter, the protagonist's target and the
// appearance of bankers.
#include "app/clock.h"
#include "app/state/kill_counter.h"
#include "app/state/tick_flags.h"
#include "app/tick.h"
#include "bankers/Quenbry_Banker.h"
#include "platform/system/random.h"

namespace {

// The slots 1..gBankerCount upwards or downwards, by one draw of Random(2).
template <typename Predicate>
uint8_t ScanSlots(Predicate wanted) {
  // The random direction keeps low slots from being favoured at each scan. Slots start at 1, which
  // leaves 0 free to mean that none matched.
  const bool upwards = Random(2) == 0;
  for (int i = 1; i <= gBankerCount; ++i) {
    const auto slot = static_cast<uint8_t>(upwards ? i : gBankerCount + 1 - i);
    if (wanted(*gBankers[slot])) return slot;
  }
  return 0;
}

bool ActiveAndAlarmed(const MyClassBanker& banker) {
  return banker.BankerActive != 0 && banker.BankerAlarmed != 0;
}

// When no banker is alarmed, the previous choice is left untouched, which lets AnswerHuntRequest
// fall back or keep its current target.
void ChooseAlarmedTarget() {
  if (const uint8_t slot = ScanSlots(ActiveAndAlarmed); slot != 0) {
    gTargetChosen = 1;
    gTargetSlot = slot;
  }
}

void ChooseAnyTarget() {
  // The tries are bounded, so this can fail even with a banker active: with one active among ten,
  // nine misses happen about 39% of the time.
  for (int attempt = 0; attempt < 9; ++attempt) {
    const auto slot = static_cast<uint8_t>(Random(gBankerCount) + 1);
    if (gBankers[slot]->BankerActive != 0) {
      gTargetChosen = 1;
      gTargetSlot = slot;
      return;
    }
  }
}

void AimAtTargetSlot() {
  const MyClassBanker& target = *gBankers[gTargetSlot];
  gHunting = 1;
  // The cell is copied, not followed, so a banker that moves on is only tracked when this runs
  // again.
  gTargetX = target.HeroCellX;
  gTargetY = target.HeroCellY;
  gNewTarget = 1;
}

void DropTarget() {
  gHuntRequest = 0;
  gTargetChosen = 0;
}

void AnswerHuntRequest() {
  if (gHunting == 0) {
    if (gTargetChosen == 0) ChooseAlarmedTarget();
    if (gTargetChosen == 0) ChooseAnyTarget();
    if (gBankers[gTargetSlot]->BankerActive == 0) {
      DropTarget();
    } else {
      AimAtTargetSlot();
    }
    return;
  }
  // While hunting, re-aim at the moving target one run in four.
  if (Random(4) != 0) return;
  if (gTargetChosen == 0) {
    gHuntRequest = 0;
    return;
  }
  if (gBankers[gTargetSlot]->BankerActive == 0) {
    DropTarget();
    return;
  }
  // A calm target is given up for an alarmed one if there is any; otherwise the hunt goes on after
  // the same slot.
  if (gBankers[gTargetSlot]->BankerAlarmed == 0) ChooseAlarmedTarget();
  AimAtTargetSlot();
}

}  // namespace

void ChooseSpawnOdds() {
  gSpawnOdds = Random(2) == 0 ? 180 : 40;
}

void EventScheduler() {
  if (++gSchedulerTick != 11) return;
  gSchedulerTick = 0;
  UpdateClock();
  if (gKillTableDirty != 0) {
    UpdateKillTable();
    gKillTableDirty = 0;
  }
  if (gHuntRequest != 0) AnswerHuntRequest();
  // The odds count scheduler runs, not ticks: at 40 a birth is due about every 440 ticks, at 180
  // about every 1980. With all slots active the chance passes unused.
  if (Random(gSpawnOdds) == 0) {
    const uint8_t slot = ScanSlots([](const MyClassBanker& b) { return b.BankerActive == 0; });
    if (slot != 0) gBankers[slot]->Born();
  }
  if (Random(240) == 0) ChooseSpawnOdds();
}
