// The protagonist and the search for its route over the cell grid.
#pragma once

#include <cstdint>
#include <memory>

#include "app/state/room_grid.h"
#include "characters/Quenbry_Hero.h"

class MyClassAbay : public MyClassHero {
 public:
  using MyClassHero::MyClassHero;

  // The base's stepping and drawing are the protagonist's own; only it may call them.
  using MyClassHero::AbayStart;
  using MyClassHero::AdvanceAction;
  using MyClassHero::DrawShadow;
  using MyClassHero::DrawSprite;
  using MyClassHero::MoveStep;
  using MyClassHero::StartAction;
  using MyClassHero::UpdateHeroX;
  using MyClassHero::UpdateHeroY;

  // Once per tick, when the running action has ended: the decision if nothing is queued,
  // then the start of the next action.
  void NextAction();
  // The decision: keep a walk going, follow the hunt's route, or idle about and ask for prey.
  void AbayBehavior();

  // One of the eight idle animations, then the stand.
  void StackPutActionRand(uint32_t aDirection) override;
  // Attack number aRandomKill (1..10) facing up or left, then the walk into the struck
  // banker's cell, or a stay where the room's edge or a wall closes that side. The attack
  // starts at once; whatever was queued before is dropped.
  void StackPutKill(uint32_t aDirection, uint32_t aRandomKill) override;

  // Once per tick: strikes every banker that was close at its last decision and is now
  // within reach above or to the left, and starts the matching attack.
  void CheckKill();
};

// The protagonist, created by the first load step and kept for the whole run.
extern std::unique_ptr<MyClassAbay> gAbay;

// ---- Route search -------------------------------------------------------------------
// Capacity of gPath; a route in a room of at most 96 cells has at most 95 steps.
inline constexpr uint8_t PathLength = 100;

// Search tables, [x][y] with x, y from 1 (same layout as the room's cell tables).
extern uint8_t gCellOpen[CellTableX][CellTableY];     // 1 while the cell waits to be expanded
extern uint8_t gCellCost[CellTableX][CellTableY];     // best cost so far; 255: no route yet
extern uint32_t gCellParent[CellTableX][CellTableY];  // direction back to the previous cell
// The route, stored at the end: gPath[gPathIndex..99] in walking order.
extern uint32_t gPath[PathLength];
extern uint8_t gPathIndex;  // next step to walk; PathLength when there is none

// Finds a route of step directions from the start cell to the target cell over
// gCellPassage, each change of direction costing one extra unit, and stores it in gPath.
void Pathfinder(uint8_t aStartX, uint8_t aStartY, uint8_t aTargetX, uint8_t aTargetY);

// The passage table's entry for a step from (aX, aY) in aDirection.
bool CheckDirection(uint8_t aX, uint8_t aY, uint32_t aDirection);

// Drops the protagonist and returns the route tables to their state at program start.
void ResetCharacterState();
