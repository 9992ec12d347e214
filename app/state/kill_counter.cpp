#include "app/state/kill_counter.h"

// Zero ({}) is each one's start, for its definition and for ResetKillCounter.
uint16_t gTotalKill{};
uint8_t gKillTableDirty{};

void ResetKillCounter() {
  gTotalKill = {};
  gKillTableDirty = {};
}
