#include "app/state/tick_flags.h"

namespace {
// The target slot the scheduler holds before it has chosen one.
constexpr uint8_t StartTargetSlot = 1;
}  // namespace

// Each flag's start value serves its definition and ResetTickFlags alike: the slot above,
// zero ({}) for every other.
uint8_t gHalfTick{};
uint8_t gFrameDirty{};
uint8_t gSchedulerTick{};
uint8_t gHuntRequest{};
uint8_t gHunting{};
uint8_t gNewTarget{};
uint16_t gTargetX{};
uint16_t gTargetY{};
uint8_t gTargetChosen{};
uint8_t gTargetSlot = StartTargetSlot;
uint8_t gSpawnOdds{};

void ResetTickFlags() {
  gHalfTick = {};
  gFrameDirty = {};
  gSchedulerTick = {};
  gHuntRequest = {};
  gHunting = {};
  gNewTarget = {};
  gTargetX = {};
  gTargetY = {};
  gTargetChosen = {};
  gTargetSlot = StartTargetSlot;
  gSpawnOdds = {};
}
