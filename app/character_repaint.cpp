// The characters' boxes from one tick to the next. What a box shows depends only on its
// character's place and frame, the shadows and sprites overlapping it, and the layers
// under it; a box where none of these changed is not touched. Outside the shadow and the
// frame a box shows the room, so only those are restored, and only a changed character's
// are shown again.
#include "app/character_repaint.h"

#include <algorithm>
#include <array>
#include <vector>

#include "app/state/frame_layers.h"
#include "app/state/room_grid.h"
#include "bankers/Quenbry_Banker.h"
#include "characters/abay/Quenbry_Abay.h"

namespace {

// What one character's box shows in gFrameBuffer.
struct ShownBox {
  bool shown = false;
  int left = 0;
  int top = 0;
  const SpritePicture* frame = nullptr;
  int drawPosition = 0;  // later positions paint over earlier ones
  bool operator==(const ShownBox&) const = default;
};

// Index 0 is the protagonist, 1..BankerSlots the banker slots.
constexpr int CharacterCount = BankerSlots + 1;
using ShownBoxes = std::array<ShownBox, CharacterCount>;
constexpr size_t MaxUnshownAreas = 48;

// What the repaint keeps from one tick to the next.
struct RepaintMemory {
  ShownBoxes shown;  // each box as last painted
  Rect changedArea;  // scene changes noted since the last repaint
  // Repainted since the frame was last shown. Frames go unshown on ticks where nothing
  // advances, so this can gather several ticks' areas; past a few dozen they are merged.
  std::vector<Rect> unshown;
};
RepaintMemory gRepaint;

}  // namespace

void ForgetShownCharacters() {
  gRepaint = {};
  gRepaint.unshown.assign(1, Rect{0, 0, gSceneWidth, gSceneHeight});
}

namespace {

Rect BoxOf(const ShownBox& box) {
  return SpriteBox(box.left, box.top);
}

Rect DrawnArea(const ShownBox& box) {
  return DrawnInBox(box.left, box.top, box.frame);
}

void NoteUnshown(const Rect& area) {
  std::vector<Rect>& areas = gRepaint.unshown;
  if (areas.size() < MaxUnshownAreas) {
    areas.push_back(area);
    return;
  }
  Rect all = area;
  for (const Rect& other : areas) all = Union(all, other);
  areas.assign(1, all);
}

ShownBox ShownNow(const MyClassHero& character, uint8_t aKind, int aDrawPosition) {
  return {true, static_cast<int16_t>(character.HeroX), static_cast<int16_t>(character.HeroY),
          character.FrameToShow(aKind), aDrawPosition};
}

ShownBoxes BoxesNow() {
  ShownBoxes now;
  for (int position = 1; position <= gBankerCount; ++position) {
    const MyClassBanker& banker = *gBankers[gDrawOrder[position]];
    if (banker.BankerActive != 0) {
      now[banker.BankerSlot] = ShownNow(banker, clKindBanker, position);
    }
  }
  now[0] = ShownNow(*gAbay, clKindAbay, CharacterCount);
  return now;
}

// The boxes to repaint: those that changed, and, until none is left, every box that
// overlaps one already taken or the changed scene area.
std::array<bool, CharacterCount> BoxesToRepaint(const ShownBoxes& before, const ShownBoxes& now) {
  std::array<bool, CharacterCount> repaint{};
  std::array<Rect, 2 * CharacterCount + 1> areas{};
  int areaCount = 0;
  areas[areaCount++] = gRepaint.changedArea;
  for (int i = 0; i < CharacterCount; ++i) {
    if (before[i] == now[i]) continue;
    repaint[i] = true;
    if (before[i].shown) areas[areaCount++] = BoxOf(before[i]);
    if (now[i].shown) areas[areaCount++] = BoxOf(now[i]);
  }
  for (bool grew = true; grew;) {
    grew = false;
    for (int i = 0; i < CharacterCount; ++i) {
      if (repaint[i] || !now[i].shown) continue;
      const Rect box = BoxOf(now[i]);
      if (std::any_of(areas.begin(), areas.begin() + areaCount,
                      [&](const Rect& area) { return !Intersection(box, area).Empty(); })) {
        repaint[i] = true;
        areas[areaCount++] = box;
        grew = true;
      }
    }
  }
  return repaint;
}

}  // namespace

void RepaintCharacters() {
  const ShownBoxes now = BoxesNow();
  const std::array<bool, CharacterCount> repaint = BoxesToRepaint(gRepaint.shown, now);
  if (!gRepaint.changedArea.Empty()) NoteUnshown(gRepaint.changedArea);
  for (int i = 0; i < CharacterCount; ++i) {
    if (!repaint[i]) continue;
    const ShownBox& before = gRepaint.shown[i];
    if (before.shown) RestoreDrawnInBox(before.left, before.top, before.frame);
    // Outside its shadow and frame a box shows the room, before and after: the frame can
    // change only where a character that changed was or is now drawn.
    if (before == now[i]) continue;
    if (before.shown) NoteUnshown(DrawnArea(before));
    if (now[i].shown) NoteUnshown(DrawnArea(now[i]));
  }
  if (repaint[0]) gAbay->DrawShadow();
  for (int slot = 1; slot <= gBankerCount; ++slot) {
    if (repaint[slot] && now[slot].shown) gBankers[slot]->DrawShadow();
  }
  for (int position = 1; position <= gBankerCount; ++position) {
    const MyClassBanker& banker = *gBankers[gDrawOrder[position]];
    if (banker.BankerActive == 0) continue;
    if (repaint[banker.BankerSlot]) {
      banker.DrawSprite();
    } else {
      banker.CheckFrameCounter();
    }
  }
  if (repaint[0]) {
    gAbay->DrawSprite();
  } else {
    gAbay->CheckFrameCounter();
  }
  gRepaint.shown = now;
  gRepaint.changedArea = {};
}

void NoteSceneChange(const Rect& aArea) {
  gRepaint.changedArea = Union(gRepaint.changedArea, aArea);
}

std::span<const Rect> ChangesSinceShown() {
  return gRepaint.unshown;
}

void MarkFrameShown() {
  gRepaint.unshown.clear();
}
