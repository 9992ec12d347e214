// The bankers: their own data, placement and reappearance, their twins of the
// character stepping and drawing routines, and the depth order they are painted in.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "characters/Quenbry_Hero.h"

// Slots of gBankers, 1..BankerSlots; gBankerCount always holds this number.
inline constexpr uint8_t BankerSlots = 10;

class MyClassBanker : public MyClassHero {
 public:
  // Stores the slot; the kind has no effect on a banker. All else starts at zero.
  MyClassBanker(uint8_t aKind, uint8_t aSlot);

  void StackPutActionRand(uint32_t aDirection) override;
  void StackPutActionGrab(uint32_t aDirection) override;
  void StackPutKill(uint32_t aDirection, uint32_t aRandomKill) override;

  // The banker's versions of the character routines: they publish nothing about the
  // protagonist, keep the depth order instead, and an alarmed banker runs twice as fast.
  void StartAction(uint32_t aAction);
  void UpdateHeroX();
  void UpdateHeroY();
  void AdvanceAction();
  void MoveStep();
  void NextAction();
  void DrawShadow() const;
  void DrawSprite() const;

  // Initial placement in a random cell away from the protagonist's start cells.
  void BankerStart();
  // Brings an inactive banker in, with its appearance animation, in the 3 x 3 corner
  // block opposite the protagonist.
  void Born();
  // Walking speed 6 or 7 pixels per movement step.
  void RandomSpeed();

  // The decision when the running action has ended and nothing is queued: flee, face
  // the protagonist, wander, stand or idle; at the end of a death, leave the scene.
  void BankerBehavior();
  // Manhattan distance between this banker's box corner and the protagonist's.
  uint16_t DistanceToAbay() const;
  // Whether the protagonist is within 320 pixels; refreshes BankerClose and BankerAlarmed.
  bool CheckAbayNear();

  // Directions for the next step, judged by the passages of the banker's own cell; 0
  // where none of the candidates is open.
  uint32_t ChoiceOfTwo(uint32_t a, uint32_t b) const;
  uint32_t ChoiceOfThree(uint32_t a, uint32_t b, uint32_t c) const;
  uint32_t ChoiceOpenDirection() const;                   // any open direction; never 0
  uint32_t ChoiceOnwayDirection(uint32_t aWalked) const;  // on or sideways, never back
  uint32_t ChoiceFleeDirection() const;                   // never towards the protagonist
  uint32_t ChoiceDirectMeetAbay() const;                  // facing the protagonist

  uint8_t BankerAlarmDistance = 0;  // 150..250 pixels
  uint8_t BankerSlot = 0;           // 1..10
  uint8_t BankerClose = 0;
  uint8_t BankerActive = 0;
  uint8_t BankerAlarmed = 0;

 private:
  // What BankerStart and Born share once the cell is chosen: speed, alarm radius, the
  // pixel position with its depth key, and an empty queue.
  void SettleInCell();
};

// The bankers in slots 1..BankerSlots, created by the first load step and kept for the
// whole run.
extern uint8_t gBankerCount;
extern std::array<std::unique_ptr<MyClassBanker>, BankerSlots + 1> gBankers;

// ---- Depth order ----------------------------------------------------------------------
// gDrawOrder[1..10]: banker slots in painting order; gDepthKey[i]: the key of the banker
// at position i (HeroY * gSceneWidth + HeroX), ascending over the positions.
extern uint8_t gDrawOrder[BankerSlots + 1];
extern int32_t gDepthKey[BankerSlots + 1];
// Stores the banker's new depth key after its position changed and restores the order.
void UpdateDrawOrder(const MyClassBanker& aBanker);

// Drops the bankers and clears the depth order, as at program start.
void ResetBankerState();
