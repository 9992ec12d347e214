// The screensaver's main unit: room grid, frame layers, clock and kill counter, the load
// sequence, the game tick and its event scheduler, the diagnostics channel and the main
// form. It lists the unit's headers; code includes only the ones it needs.
#pragma once

#include "app/character_repaint.h"
#include "app/clock.h"
#include "app/game_reset.h"
#include "app/load_steps.h"
#include "app/main_form.h"
#include "app/room.h"
#include "app/state/diagnostics.h"
#include "app/state/frame_layers.h"
#include "app/state/kill_counter.h"
#include "app/state/room_grid.h"
#include "app/state/tick_flags.h"
#include "app/tick.h"
