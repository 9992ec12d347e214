// The number of bankers struck down so far, shown on the plaque.
#pragma once

#include <cstdint>

extern uint16_t gTotalKill;      // 0..999
extern uint8_t gKillTableDirty;  // a death ended; redraw the counter

// The count at zero with nothing to redraw.
void ResetKillCounter();
