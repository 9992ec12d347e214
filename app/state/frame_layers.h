// The scene-sized layers a frame is composed from, and the per-tick shadow marks.
#pragma once

#include <cstdint>

#include "app/state/room_grid.h"
#include "platform/keyed_runs.h"
#include "platform/picture.h"

extern Bitmap gBackgroundLayer;  // the complete static room, plaque digits included
extern Bitmap gForegroundLayer;  // what covers the characters; KeyColor elsewhere
// Where gForegroundLayer is not KeyColor; built with it by the room builder, and to be
// built again by anything else that changes it.
extern KeyedRuns gForegroundRuns;
extern Bitmap gFrameBuffer;  // the frame being composed
// 1 when a banker standing on this cell has drawn its shadow during this tick.
extern uint8_t gShadowMark[CellTableX][CellTableY];

// Creates the three scene-sized layers and the occluder patch for the current room size.
void CreateFrameLayers();

// No layers and no shadow marks, as at program start.
void ResetFrameLayers();
