#include "app/Quenbry_Unit.h"

Bitmap gBackgroundLayer;
Bitmap gForegroundLayer;
Bitmap gFrameBuffer;
Bitmap gOccluderPatch;
uint8_t gShadowMark[CellTableX][CellTableY];

void CreateFrameLayers() {
  gBackgroundLayer = Bitmap(gSceneWidth, gSceneHeight);
  gFrameBuffer = Bitmap(gSceneWidth, gSceneHeight);
  gForegroundLayer = Bitmap(gSceneWidth, gSceneHeight);
  gOccluderPatch = Bitmap(SpriteBoxWidth, SpriteBoxHeight - OccluderTop);
  gOccluderPatch.SetTransparentColor(KeyColor);
  gOccluderPatch.SetTransparent(true);
}
