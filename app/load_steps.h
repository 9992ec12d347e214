// The load sequence between the title screen and the first game tick.
#pragma once

#include <cstdint>
#include <string_view>

extern uint8_t gLoadStep;  // the step now running, 1..6; 0 before the first
// The last step: it builds the room and starts the game.
inline constexpr uint8_t GameStartLoadStep = 6;

enum class LoadStepEnd {
  NextStep,   // enable the title timer again
  StartGame,  // hide the labels, enable the game timer
  Invalid,    // no such step: show StartLoadStepError, leave the title timer off
};
inline constexpr std::string_view StartLoadStepError = "StartLoadStep error!";

// Advances gLoadStep and runs that step. A missing picture ends the step with the
// image store's exception, which is passed on: the sequence stops there.
LoadStepEnd StartLoadStep();

// Before the first step again.
void ResetLoadSequence();
