#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "assets/Quenbry_Action.h"
#include "platform/image_store.h"

Picture gImageFloor;
Picture gImageFloorElement[13];
Picture gImageWallRight;
Picture gImageWallRightAngleUp;
Picture gImageWallRightAngleBottom;
Picture gImageWallBottom;
Picture gImageWallBottomAngleLeft;
Picture gImageWallBottomAngleRight;
Picture gImageOnElement[21];
Picture gImageNearElement[19];
Picture gImageWallMain;
Picture gImageWallClock;
Picture gImageWallTable;
Picture gImageFontKills;
Picture gImageFontErase;
Picture gImageFontColon;
Picture gImageShadowWallRight;
Picture gImageShadowWallRight2;
Picture gImageShadowWallRightAngle;
Picture gImageShadowWallBottom;
Picture gImageShadowWallBottom2;
Picture gImageShadowWallBottomAngle;
SpritePicture gImageShadowHero;
Picture gImageFont[10];

namespace {

// Names that carry the same bytes in the store (many frames repeat a pose) share one
// decoded picture. Keyed by the entry's bytes, which the store keeps for its lifetime.
using DecodedByBytes =
    std::map<std::pair<const uint8_t*, size_t>, std::shared_ptr<const SpritePicture>>;
DecodedByBytes& DecodedPictures() {
  static DecodedByBytes decoded;
  return decoded;
}

// A missing name throws the store's error.
Picture LoadPicture(std::string_view name) {
  Picture picture;
  TheImageStore().LoadPicture(picture, name);
  return picture;
}

std::shared_ptr<const SpritePicture> Decode(std::string_view name) {
  const ImageStore::Entry* entry = TheImageStore().Find(name);
  const bool shareable = entry != nullptr && entry->type == "PNG";
  const auto key = shareable ? std::make_pair(entry->value.data(), entry->value.size())
                             : std::make_pair(static_cast<const uint8_t*>(nullptr), size_t{0});
  if (shareable) {
    if (const auto found = DecodedPictures().find(key); found != DecodedPictures().end()) {
      return found->second;
    }
  }
  auto picture = std::make_shared<const SpritePicture>(LoadPicture(name));
  if (shareable) DecodedPictures().emplace(key, picture);
  return picture;
}

void Load(Picture& global, std::string_view name) {
  global = Picture();
  TheImageStore().LoadPicture(global, name);
}

std::string Numbered(std::string_view prefix, int k) {
  return std::string(prefix) + std::to_string(k);
}

// A stay is one picture shown in slots 1..3; it is decoded once and shared.
void LoadStay(uint8_t kind, std::string_view name, std::initializer_list<uint8_t> actions) {
  const auto picture = Decode(name);
  for (uint8_t k = 1; k <= 3; ++k) {
    for (uint8_t action : actions) gAction[action]->Frames[kind][k] = picture;
  }
}

void LoadStays(uint8_t kind, std::string_view family) {
  const std::string prefix(family);
  LoadStay(kind, prefix + "_stay_up", {3});
  LoadStay(kind, prefix + "_stay_right", {4});
  LoadStay(kind, prefix + "_stay_down", {0, 5});
  LoadStay(kind, prefix + "_stay_left", {6});
}

}  // namespace

void LoadActionFrames(uint8_t action, uint8_t kind, std::string_view prefix) {
  auto& entry = *gAction[action];
  for (int k = 1; k <= entry.FrameCount; ++k) {
    entry.Frames[kind][k] = Decode(Numbered(prefix, k));
  }
}

void LoadAbayFrames() {
  LoadActionFrames(7, clKindAbay, "abay_walk_up_");
  LoadActionFrames(8, clKindAbay, "abay_walk_right_");
  LoadActionFrames(9, clKindAbay, "abay_walk_down_");
  LoadActionFrames(10, clKindAbay, "abay_walk_left_");
  LoadActionFrames(13, clKindAbay, "abay_turn_down_to_left_");
  LoadActionFrames(11, clKindAbay, "abay_turn_down_to_right_");
  LoadActionFrames(12, clKindAbay, "abay_turn_right_to_down_");
  LoadActionFrames(16, clKindAbay, "abay_turn_right_to_up_");
  LoadActionFrames(17, clKindAbay, "abay_turn_up_to_left_");
  LoadActionFrames(15, clKindAbay, "abay_turn_up_to_right_");
  LoadActionFrames(18, clKindAbay, "abay_turn_left_to_up_");
  LoadActionFrames(14, clKindAbay, "abay_turn_left_to_down_");
  LoadStays(clKindAbay, "abay");
  for (int k = 1; k <= 10; ++k) {
    const std::string kill = "abay_kill" + std::to_string(k);
    LoadActionFrames(static_cast<uint8_t>(47 + k), clKindAbay, kill + "_up_");
    LoadActionFrames(static_cast<uint8_t>(57 + k), clKindAbay, kill + "_left_");
  }
}

void LoadBankerFrames() {
  LoadActionFrames(7, clKindBanker, "bankir_walk_up_");
  LoadActionFrames(8, clKindBanker, "bankir_walk_right_");
  LoadActionFrames(9, clKindBanker, "bankir_walk_down_");
  LoadActionFrames(10, clKindBanker, "bankir_walk_left_");
  LoadActionFrames(13, clKindBanker, "bankir_turn_down_to_left_");
  LoadActionFrames(14, clKindBanker, "bankir_turn_left_to_down_");
  LoadActionFrames(11, clKindBanker, "bankir_turn_down_to_right_");
  LoadActionFrames(12, clKindBanker, "bankir_turn_right_to_down_");
  LoadActionFrames(17, clKindBanker, "bankir_turn_up_to_left_");
  LoadActionFrames(18, clKindBanker, "bankir_turn_left_to_up_");
  LoadActionFrames(15, clKindBanker, "bankir_turn_up_to_right_");
  LoadActionFrames(16, clKindBanker, "bankir_turn_right_to_up_");
  LoadStays(clKindBanker, "bankir");
  LoadActionFrames(45, clKindBanker, "banker_grabs_head1_");
  LoadActionFrames(46, clKindBanker, "banker_grabs_head2_");
  LoadActionFrames(47, clKindBanker, "banker_grabs_head3_");
  LoadActionFrames(1, clKindBanker, "banker_teleport1_out_");
  LoadActionFrames(2, clKindBanker, "banker_teleport2_out_");
  for (int k = 1; k <= 10; ++k) {
    const std::string die = "banker_die" + std::to_string(k);
    LoadActionFrames(static_cast<uint8_t>(77 + k), clKindBanker, die + "_down_");
    LoadActionFrames(static_cast<uint8_t>(67 + k), clKindBanker, die + "_right_");
  }
}

void LoadIdleFrames() {
  for (int k = 1; k <= 8; ++k) {
    LoadActionFrames(static_cast<uint8_t>(18 + k), clKindAbay, Numbered("abay_idle", k) + "_");
  }
  for (int k = 1; k <= 18; ++k) {
    LoadActionFrames(static_cast<uint8_t>(26 + k), clKindBanker, Numbered("banker_idle", k) + "_");
  }
}

void LoadRoomImages() {
  Load(gImageFloor, "floor");
  for (int i = 1; i <= 12; ++i) Load(gImageFloorElement[i], Numbered("floor_element_", i));
  Load(gImageWallRight, "wall_right");
  Load(gImageWallRightAngleUp, "wall_right_angle_up");
  Load(gImageWallRightAngleBottom, "wall_right_angle_bottom");
  Load(gImageWallBottom, "wall_bottom");
  Load(gImageWallBottomAngleLeft, "wall_bottom_angle_left");
  Load(gImageWallBottomAngleRight, "wall_bottom_angle_right");
  for (int i = 1; i <= 20; ++i) Load(gImageOnElement[i], Numbered("wall_on_element_", i));
  for (int i = 1; i <= 18; ++i) Load(gImageNearElement[i], Numbered("wall_near_element_", i));
  Load(gImageWallMain, "wall_main");
  Load(gImageWallClock, "wall_clock");
  Load(gImageWallTable, "wall_table");
  Load(gImageFontKills, "font_kills");
  Load(gImageFontErase, "font_erase");
  Load(gImageFontColon, "font_colon");
  Load(gImageShadowWallRight, "shadow_wall_right");
  Load(gImageShadowWallRight2, "shadow_wall_right_2");
  Load(gImageShadowWallRightAngle, "shadow_wall_right_angle");
  Load(gImageShadowWallBottom, "shadow_wall_bottom");
  Load(gImageShadowWallBottom2, "shadow_wall_bottom_2");
  Load(gImageShadowWallBottomAngle, "shadow_wall_bottom_angle");
  gImageShadowHero = SpritePicture(LoadPicture("shadow_hero"));
}

void LoadFontImages() {
  for (int d = 0; d <= 9; ++d) Load(gImageFont[d], Numbered("font_", d));
}

void ResetActionsAndPictures() {
  DecodedPictures().clear();
  for (auto& action : gAction) action.reset();
  for (ActionSet* set : {&gSetActionBase, &gSetActionStay, &gSetActionTurn, &gSetActionWalk,
                         &gSetActionRand, &gSetActionGrab, &gSetActionKill, &gSetActionDie}) {
    set->reset();
  }
  for (Picture* picture :
       {&gImageFloor, &gImageWallRight, &gImageWallRightAngleUp, &gImageWallRightAngleBottom,
        &gImageWallBottom, &gImageWallBottomAngleLeft, &gImageWallBottomAngleRight, &gImageWallMain,
        &gImageWallClock, &gImageWallTable, &gImageFontKills, &gImageFontErase, &gImageFontColon,
        &gImageShadowWallRight, &gImageShadowWallRight2, &gImageShadowWallRightAngle,
        &gImageShadowWallBottom, &gImageShadowWallBottom2, &gImageShadowWallBottomAngle}) {
    *picture = Picture();
  }
  gImageShadowHero = SpritePicture();
  for (auto& p : gImageFloorElement) p = Picture();
  for (auto& p : gImageOnElement) p = Picture();
  for (auto& p : gImageNearElement) p = Picture();
  for (auto& p : gImageFont) p = Picture();
}
