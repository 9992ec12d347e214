/*
 * Holds the room's drawing layers and makes the three bitmaps at the current scene size, so
 * gSceneWidth and gSceneHeight must be set first.
 */
#include "app/Quenbry_Unit.h"

Bitmap gBackgroundLayer;
Bitmap gForegroundLayer;
KeyedRuns gForegroundRuns;
Bitmap gFrameBuffer;
uint8_t gShadowMark[CellTableX][CellTableY];

void CreateFrameLayers() {
  gBackgroundLayer = Bitmap(gSceneWidth, gSceneHeight);
  gFrameBuffer = Bitmap(gSceneWidth, gSceneHeight);
  gForegroundLayer = Bitmap(gSceneWidth, gSceneHeight);
  gForegroundRuns = KeyedRuns();
}
