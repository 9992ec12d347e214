#include "app/state/frame_layers.h"

#include <cstring>

#include "app/state/room_grid.h"

Bitmap gBackgroundLayer;
KeyedLayer gForegroundLayer;
Bitmap gFrameBuffer;
uint8_t gShadowMark[CellTableX][CellTableY];

void CreateFrameLayers() {
  gBackgroundLayer = Bitmap(gSceneWidth, gSceneHeight);
  gFrameBuffer = Bitmap(gSceneWidth, gSceneHeight);
  gForegroundLayer = KeyedLayer();
}

void ResetFrameLayers() {
  std::memset(gShadowMark, 0, sizeof gShadowMark);
  gBackgroundLayer = Bitmap();
  gForegroundLayer = KeyedLayer();
  gFrameBuffer = Bitmap();
}
