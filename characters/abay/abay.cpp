// The protagonist's idle animations, the start of its next action, and its decision when
// an action has ended: keep a walk going, follow the hunt's route cell by cell, or idle
// about while it asks for prey.
#include "app/state/diagnostics.h"
#include "app/state/room_grid.h"
#include "app/state/tick_flags.h"
#include "characters/abay/Quenbry_Abay.h"
#include "platform/system/random.h"

namespace {
constexpr uint32_t FirstAbayIdle = 19;
constexpr uint32_t AbayIdleCount = 8;
constexpr uint32_t StandDecisionRange = 15;
constexpr uint32_t StayDecisionRange = 7;
}  // namespace

void MyClassAbay::StackPutActionRand(uint32_t aDirection) {
  StackPut(FirstAbayIdle + Random(AbayIdleCount));
  StackPut(0);
  if (aDirection != clDirectionDown) {
    ReportDiagnostic("В StackPutActionRand передан aDirection <> clDirectionDown!");
  }
}

void MyClassAbay::NextAction() {
  if (HeroState != clStateLoop && HeroState != clStateDone) return;
  if (StackEmpty()) AbayBehavior();
  StartAction(TakeNextAction());
}

void MyClassAbay::AbayBehavior() {
  if (HeroState == clStateLoop) {
    StackPut(HeroAction);  // the walk goes on without a new decision
    return;
  }
  if (gHunting != 0) {
    if (gNewTarget != 0) {
      Pathfinder(HeroCellX, HeroCellY, static_cast<uint8_t>(gTargetX),
                 static_cast<uint8_t>(gTargetY));
      gNewTarget = 0;
    }
    const bool atTarget = gTargetX == HeroCellX && gTargetY == HeroCellY;
    // The index is tested before the route entry is read.
    if (!atTarget && gPathIndex < PathLength && CanMove(gPath[gPathIndex])) {
      StackPutActionBySet(gSetActionWalk, gPath[gPathIndex]);
      ++gPathIndex;
    } else {
      StackPutActionBySet(gSetActionStay, Facing());
      gHunting = 0;
    }
    return;
  }
  if (InSet(gSetActionBase, HeroAction)) {
    const uint32_t r = Random(StandDecisionRange);
    if (r <= 2) {
      StackPutActionBySet(gSetActionStay, RandomDirection());
    } else if (r <= 4) {
      StackPutActionBySet(gSetActionRand, clDirectionDown);
    } else {
      StackPutActionBySet(gSetActionBase, clDirectionDown);
      if (r <= 8) gHuntRequest = 1;
    }
  } else if (InSet(gSetActionStay, HeroAction)) {
    if (Random(StayDecisionRange) == 0) {
      StackPutActionBySet(gSetActionBase, clDirectionDown);  // turn back and stand
    } else {
      StackPutActionBySet(gSetActionStay, Facing());
    }
  } else if (InSet(gSetActionWalk, HeroAction)) {
    StackPutActionBySet(gSetActionStay, Facing());
  } else if (InSet(gSetActionTurn, HeroAction)) {
    ReportDiagnostic("В AbayBehavior вызвана обработка gSetActionTurn!");
  } else if (InSet(gSetActionKill, HeroAction)) {
    ReportDiagnostic("В AbayBehavior вызвана обработка gSetActionKill!");
  } else {
    ReportDiagnostic("В AbayBehavior передан набор, которого нет в условиях обработки!");
  }
}
