/*
 * Holds the scene-sized layers and shadow marks as globals; the layers start empty and take the
 * room's size when created, so the room must be sized first.
 */
#include "app/state/frame_layers.h"

#include <cstring>

#include "app/state/room_grid.h"

// Empty ({}) is each one's start, for its definition and for ResetFrameLayers.
Bitmap gBackgroundLayer{};
KeyedLayer gForegroundLayer{};
Bitmap gFrameBuffer{};
uint8_t gShadowMark[CellTableX][CellTableY]{};

void CreateFrameBuffer() {
  gFrameBuffer = Bitmap(gSceneWidth, gSceneHeight);
}

void CreateRoomLayers() {
  gBackgroundLayer = Bitmap(gSceneWidth, gSceneHeight);
  // Drops any foreground left from an earlier room.
  gForegroundLayer = KeyedLayer();
}

void CreateFrameLayers() {
  CreateFrameBuffer();
  CreateRoomLayers();
}

void ResetFrameLayers() {
  std::memset(gShadowMark, 0, sizeof gShadowMark);
  gBackgroundLayer = {};
  gForegroundLayer = {};
  gFrameBuffer = {};
}
