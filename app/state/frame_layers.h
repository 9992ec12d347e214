// The scene-sized layers a frame is composed from, and the per-tick shadow marks.
#pragma once

#include <cstdint>

#include "app/state/room_grid.h"
#include "platform/picture/keyed_layer.h"
#include "platform/picture/picture.h"

extern Bitmap gBackgroundLayer;  // the complete static room, plaque digits included
// What covers the characters, KeyColor elsewhere; only its covering pixels are kept. The
// room builder makes it from a full picture it draws in the frame buffer.
extern KeyedLayer gForegroundLayer;
extern Bitmap gFrameBuffer;  // the frame being composed
// 1 when a banker standing on this cell has drawn its shadow during this tick.
extern uint8_t gShadowMark[CellTableX][CellTableY];

// Creates the frame buffer for the current room size.
void CreateFrameBuffer();
// Creates the background layer for the current room size; the foreground stays empty
// until the room is built.
void CreateRoomLayers();
// Both of the above.
void CreateFrameLayers();

// No layers and no shadow marks, as at program start.
void ResetFrameLayers();
