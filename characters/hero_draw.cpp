// The box operations: restore a character's box from the room, draw its shadow, its
// frame, and the room's foreground over the lower part of the box.
#include <algorithm>

#include "app/Quenbry_Unit.h"
#include "characters/Quenbry_Hero.h"
#include "platform/raster.h"

namespace {

// Shadow picture offset inside the box.
constexpr int ShadowLeft = 28;
constexpr int ShadowTop = 65;

Rect Intersect(const Rect& a, const Rect& b) {
  Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
         std::min(a.bottom, b.bottom)};
  if (r.right < r.left) r.right = r.left;
  if (r.bottom < r.top) r.bottom = r.top;
  return r;
}

}  // namespace

void MyClassHero::EraseSprite() const {
  const Rect box{BoxLeft(), BoxTop(), BoxLeft() + SpriteSize, BoxTop() + SpriteSize + BoxExtra};
  const Rect visible = Intersect(box, gFrameBuffer.Bounds());
  CopyRect(gFrameBuffer, visible, gBackgroundLayer, visible);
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

void MyClassHero::DrawFrameAndOccluder(uint8_t aKind) const {
  const int left = BoxLeft();
  const int top = BoxTop();
  const MyClassAction& action = *gAction[HeroAction];
  if (action.FrameCount < HeroTick) {
    ReportDiagnostic("В DrawSprite превышение счетчика тактов персонажа!");
  } else if (HeroTick >= 1) {
    DrawPicture(gFrameBuffer, left, top, action.Frame(aKind, HeroTick));
  }

  // The foreground over the box's lower rows; its empty (key-coloured) pixels let the
  // character show. Parts of the box outside the scene draw nothing.
  const Rect underBox{left, top + PatchTop, left + SpriteSize, top + SpriteSize + BoxExtra};
  DrawKeyedRect(gFrameBuffer, left, top + PatchTop, gForegroundLayer, underBox, KeyColor);
}
