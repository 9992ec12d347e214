// The banker's shadow and sprite.
#include "app/state/frame_layers.h"
#include "bankers/Quenbry_Banker.h"

void MyClassBanker::DrawShadow() const {
  // Bankers standing on the same cell darken the floor only once per tick.
  if (HeroShiftX == 0 && HeroShiftY == 0) {
    uint8_t& mark = gShadowMark[HeroCellX][HeroCellY];
    if (mark != 0) return;
    mark = 1;
  }
  DrawShadowPicture();
}

void MyClassBanker::DrawSprite() const {
  DrawFrameAndOccluder(clKindBanker);
}
