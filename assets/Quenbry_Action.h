// The animation actions (88 numbered entries with their frames for each character
// kind), the eight action sets that group them by role, and the loading of frames
// and room pictures from the image store.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/picture/picture.h"
#include "platform/picture/sprite_picture.h"

// Row of MyClassAction::Frames.
inline constexpr uint8_t clKindAbay = 0;
inline constexpr uint8_t clKindBanker = 1;

inline constexpr int ActionCount = 88;
inline constexpr int FrameSlots = 80;

// A set of action numbers 0..255, compared by value and tested by membership.
using ActionSet = std::bitset<256>;
inline bool InSet(const ActionSet& set, uint32_t action) {
  return action < set.size() && set.test(action);
}

class MyClassAction {
 public:
  MyClassAction();  // every slot empty, Moving 0, Direction and FrameCount 0

  // The picture of frame k (1..80) for a character kind; an empty slot is an empty picture.
  const SpritePicture& Frame(uint8_t kind, uint8_t k) const { return *Frames[kind][k]; }

  // Frames[kind][k], k from 1 (slot 0 is unused). Slots never hold nullptr; slots that
  // show the same picture share one decoded copy.
  std::shared_ptr<const SpritePicture> Frames[2][FrameSlots + 1];
  uint32_t Direction = 0;  // facing while and after the action plays
  uint8_t FrameCount = 0;
  uint8_t Moving = 0;  // 1 for the four walks
};

extern std::array<std::unique_ptr<MyClassAction>, ActionCount> gAction;

extern ActionSet gSetActionBase;  // 0..2: stand facing down, banker teleport animations
extern ActionSet gSetActionStay;  // 3..6
extern ActionSet gSetActionTurn;  // 11..18
extern ActionSet gSetActionWalk;  // 7..10
extern ActionSet gSetActionRand;  // 19..44: idle animations
extern ActionSet gSetActionGrab;  // 45..47
extern ActionSet gSetActionKill;  // 48..67
extern ActionSet gSetActionDie;   // 68..87

// Creates gAction[0..87], all empty.
void CreateActions();
// Sets the eight sets and the frame counts, moving flags and directions of all actions.
void FillActionTable();

// ---- Loading (each throws the image store's error on a missing name) ---------------
void LoadActionFrames(uint8_t action, uint8_t kind, std::string_view prefix);
void LoadAbayFrames();
void LoadBankerFrames();
void LoadIdleFrames();
void LoadRoomImages();
void LoadFontImages();

// ---- Room, counter and shadow pictures ----------------------------------------------
extern Picture gImageFloor;
extern Picture gImageFloorElement[13];  // 1..12
extern Picture gImageWallRight;
extern Picture gImageWallRightAngleUp;
extern Picture gImageWallRightAngleBottom;
extern Picture gImageWallBottom;
extern Picture gImageWallBottomAngleLeft;
extern Picture gImageWallBottomAngleRight;
extern Picture gImageOnElement[21];    // 1..20
extern Picture gImageNearElement[19];  // 1..18
extern Picture gImageWallMain;
extern Picture gImageWallClock;
extern Picture gImageWallTable;
extern Picture gImageFontKills;
extern Picture gImageFontErase;
extern Picture gImageFontColon;
extern Picture gImageShadowWallRight;
extern Picture gImageShadowWallRight2;
extern Picture gImageShadowWallRightAngle;
extern Picture gImageShadowWallBottom;
extern Picture gImageShadowWallBottom2;
extern Picture gImageShadowWallBottomAngle;
extern SpritePicture gImageShadowHero;
extern Picture gImageFont[10];  // digits 0..9

// Drops every action and picture: the state before the first load step.
void ResetActionsAndPictures();
