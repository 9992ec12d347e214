// The character base shared by the protagonist and the bankers: place on the cell grid
// and in pixels, current action with its frame counter, a ring of pending actions, and
// the protagonist's per-tick stepping and drawing, kept protected: MyClassAbay exposes them,
// and the bankers' twins of the same names live in bankers/Quenbry_Banker.h.
#pragma once

#include <array>
#include <cstdint>

#include "assets/Quenbry_Action.h"

// State of the running action.
enum HeroStateKind : uint32_t {
  clStateRun = 0,   // being played
  clStateLoop = 1,  // a walk has shown all its frames while between two cells
  clStateDone = 2,  // a still action has shown all its frames, or a walk reached a new cell
};

// Capacity of the action ring; positions run 1..StackCapacity.
inline constexpr uint8_t StackCapacity = 10;

// Sprite box: an 88 x 88 frame plus 16 rows below for the shadow; rows PatchTop..103
// of the box are the part the room's foreground may cover.
inline constexpr uint8_t SpriteSize = 88;
inline constexpr uint8_t BoxExtra = 16;
inline constexpr uint8_t PatchTop = 44;

// A walk reaches the next cell when its shift gets this far (not 100: the last step of a
// cell is a little longer than the others).
inline constexpr int8_t WalkLimit = 98;

// The protagonist's start and walking speed in pixels per movement step.
inline constexpr uint8_t AbaySpeed = 7;

// The protagonist as the banker code sees it; kept equal to gAbay's own fields.
extern uint8_t gAbayCellX;
extern uint8_t gAbayCellY;
extern uint16_t gAbayX;
extern uint16_t gAbayY;
extern uint32_t gAbayAction;
// The copies above as at program start.
void ResetHeroState();

// A sprite box with its corner at (aLeft, aTop) in scene pixels.
Rect SpriteBox(int aLeft, int aTop);
// What a sprite box with its corner at (aLeft, aTop) can show besides the room: the
// shadow's pixels and those of aFrame (none when null).
Rect DrawnInBox(int aLeft, int aTop, const SpritePicture* aFrame);
// Restores the background of gFrameBuffer over DrawnInBox: the rest of a box painted by
// the tick shows the room already, its foreground patch included. Parts outside the
// scene are left out.
void RestoreDrawnInBox(int aLeft, int aTop, const SpritePicture* aFrame);

class MyClassHero {
 public:
  // The kind and slot are accepted for the subclasses' sake; the base stores neither.
  MyClassHero(uint8_t aKind, uint8_t aSlot);
  MyClassHero(const MyClassHero&) = delete;
  MyClassHero& operator=(const MyClassHero&) = delete;
  virtual ~MyClassHero() = default;

  // The three operations the kinds specialise; the base queues nothing.
  virtual void StackPutActionRand(uint32_t aDirection);
  virtual void StackPutActionGrab(uint32_t aDirection);
  virtual void StackPutKill(uint32_t aDirection, uint32_t aRandomKill);

  // The action ring (first in, first out; the names are historical).
  void StackPut(uint32_t aAction);
  uint32_t StackGet();
  bool StackEmpty() const;

  // Queues what it takes to perform an action of aSetAction facing aDirection: the
  // turns from the current facing, then the stay, walk, stand, idle or grab.
  void StackPutActionBySet(const ActionSet& aSetAction, uint32_t aDirection);
  void StackPutActionTurn(uint32_t aDirection);
  void StackPutActionStay(uint32_t aDirection);
  void StackPutActionWalk(uint32_t aDirection);
  static uint32_t RandomDirection();
  bool CanMove(uint32_t aDirection) const;

  // The facing: the direction of the running action.
  uint32_t Facing() const;

  // Box operation on gFrameBuffer for both kinds.
  void EraseSprite() const;

  // The frame DrawSprite draws for the given row of frames; none before the first frame
  // or past the last.
  const SpritePicture* FrameToShow(uint8_t aKind) const;
  // DrawSprite's check of the frame counter, for a box the tick leaves as it is.
  void CheckFrameCounter() const;

  uint8_t StackPutPos = 0;
  uint8_t StackGetPos = 0;
  std::array<uint32_t, StackCapacity + 1> StackAction{};  // positions 1..10
  std::array<uint8_t, StackCapacity + 1> StackFilled{};   // positions 1..10
  uint8_t HeroSpeed = 0;
  HeroStateKind HeroState = clStateRun;
  uint8_t HeroTick = 0;
  uint8_t HeroCellX = 0;
  uint8_t HeroCellY = 0;
  uint16_t HeroX = 0;
  uint16_t HeroY = 0;
  int8_t HeroShiftX = 0;
  int8_t HeroShiftY = 0;
  uint32_t HeroAction = 0;

 protected:
  // The protagonist's stepping, once per game tick: AdvanceAction, then (with its decision,
  // in MyClassAbay) NextAction. They write the protagonist's published copies, so only
  // MyClassAbay exposes them; the bankers have their own routines of the same names.
  void StartAction(uint32_t aAction);
  void UpdateHeroX();
  void UpdateHeroY();
  void AdvanceAction();
  void MoveStep();
  void AbayStart();
  // The protagonist's box operations on gFrameBuffer.
  void DrawShadow() const;
  void DrawSprite() const;

  // What both kinds' StartAction do: pick the frame to start from and run the action.
  void BeginAction(uint32_t aAction);
  // Frame advance of one advancing tick; true when the action moves the character.
  bool AdvanceFrame();

  enum class StepAxis { None, Horizontal, Vertical };
  // One movement step of a walk, shifts and cells only; the caller refreshes the pixels.
  StepAxis ShiftAlongWalk(bool& aEnteredCell);

  void ClearStack();
  // The running action once NextAction has found it ended: the head of the queue, or
  // the stand when the behaviour queued nothing.
  uint32_t TakeNextAction();

  // Sprite box corner in scene pixels. Positions are kept in 16 bits and wrap below 0;
  // read back as signed they give the box its real place past the left or top edge.
  int BoxLeft() const { return static_cast<int16_t>(HeroX); }
  int BoxTop() const { return static_cast<int16_t>(HeroY); }
  void DrawShadowPicture() const;
  // Frame of the running action from the given row, then the foreground over it.
  void DrawFrameAndOccluder(uint8_t aKind) const;
};
