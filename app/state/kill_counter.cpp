#include "app/state/kill_counter.h"

uint16_t gTotalKill = 0;
uint8_t gKillTableDirty = 0;

void ResetKillCounter() {
  gTotalKill = 0;
  gKillTableDirty = 0;
}
