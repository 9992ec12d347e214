// The box operations: restore a character's box from the room, draw its shadow, its
// frame, and the room's foreground over the lower part of the box.

#include "app/state/diagnostics.h"
#include "app/state/frame_layers.h"
#include "characters/Quenbry_Hero.h"
#include "platform/picture/raster.h"

namespace {

// Shadow picture offset inside the box.
constexpr int ShadowLeft = 28;
constexpr int ShadowTop = 65;

}  // namespace

Rect SpriteBox(int aLeft, int aTop) {
  return {aLeft, aTop, aLeft + SpriteSize, aTop + SpriteSize + BoxExtra};
}

Rect DrawnInBox(int aLeft, int aTop, const SpritePicture* aFrame) {
  Rect drawn = Moved(gImageShadowHero.Drawn(), aLeft + ShadowLeft, aTop + ShadowTop);
  if (aFrame != nullptr) drawn = Union(drawn, Moved(aFrame->Drawn(), aLeft, aTop));
  return Intersection(drawn, SpriteBox(aLeft, aTop));
}

namespace {

void RestoreArea(const Rect& aArea) {
  const Rect visible = Intersection(aArea, gFrameBuffer.Bounds());
  CopyRect(gFrameBuffer, visible, gBackgroundLayer, visible);
}

}  // namespace

void RestoreDrawnInBox(int aLeft, int aTop, const SpritePicture* aFrame) {
  RestoreArea(DrawnInBox(aLeft, aTop, aFrame));
}

void MyClassHero::EraseSprite() const {
  RestoreArea(SpriteBox(BoxLeft(), BoxTop()));
}

void MyClassHero::DrawShadowPicture() const {
  DrawPicture(gFrameBuffer, BoxLeft() + ShadowLeft, BoxTop() + ShadowTop, gImageShadowHero);
}

void MyClassHero::DrawShadow() const {
  DrawShadowPicture();
}

void MyClassHero::DrawSprite() const {
  DrawFrameAndOccluder(clKindAbay);
}

const SpritePicture* MyClassHero::FrameToShow(uint8_t aKind) const {
  const MyClassAction& action = *gAction[HeroAction];
  if (HeroTick < 1 || action.FrameCount < HeroTick) return nullptr;
  return &action.Frame(aKind, HeroTick);
}

void MyClassHero::CheckFrameCounter() const {
  if (gAction[HeroAction]->FrameCount < HeroTick) {
    ReportDiagnostic("В DrawSprite превышение счетчика тактов персонажа!");
  }
}

void MyClassHero::DrawFrameAndOccluder(uint8_t aKind) const {
  const int left = BoxLeft();
  const int top = BoxTop();
  CheckFrameCounter();
  if (const SpritePicture* frame = FrameToShow(aKind)) DrawPicture(gFrameBuffer, left, top, *frame);

  // The foreground over the box's lower rows; its empty (key-coloured) pixels let the
  // character show. Parts of the box outside the scene draw nothing.
  const Rect underBox{left, top + PatchTop, left + SpriteSize, top + SpriteSize + BoxExtra};
  DrawKeyedRect(gFrameBuffer, left, top + PatchTop, gForegroundLayer, underBox);
}
