#include "app/state/tick_flags.h"

uint8_t gHalfTick = 0;
uint8_t gFrameDirty = 0;
uint8_t gSchedulerTick = 0;
uint8_t gHuntRequest = 0;
uint8_t gHunting = 0;
uint8_t gNewTarget = 0;
uint16_t gTargetX = 0;
uint16_t gTargetY = 0;
uint8_t gTargetChosen = 0;
uint8_t gTargetSlot = 1;
uint8_t gSpawnOdds = 0;

void ResetTickFlags() {
  gHalfTick = 0;
  gFrameDirty = 0;
  gSchedulerTick = 0;
  gHuntRequest = 0;
  gHunting = 0;
  gNewTarget = 0;
  gTargetX = 0;
  gTargetY = 0;
  gTargetChosen = 0;
  gTargetSlot = 1;
  gSpawnOdds = 0;
}
