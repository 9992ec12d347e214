// The flags one game tick leaves for the next, and the protagonist's hunt for a target.
#pragma once

#include <cstdint>

extern uint8_t gHalfTick;       // flips every tick; slow animations advance when set
extern uint8_t gFrameDirty;     // some character advanced this tick
extern uint8_t gSchedulerTick;  // 0..10
extern uint8_t gHuntRequest;    // the protagonist asks for a target
extern uint8_t gHunting;        // the protagonist walks to its target
extern uint8_t gNewTarget;      // the target cell was (re)written
extern uint16_t gTargetX;
extern uint16_t gTargetY;
extern uint8_t gTargetChosen;
extern uint8_t gTargetSlot;  // 1..gBankerCount
extern uint8_t gSpawnOdds;   // a banker appears with a chance of one in gSpawnOdds

// Every flag as at program start.
void ResetTickFlags();
