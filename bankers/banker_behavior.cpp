// A banker's decision whenever its action has ended and nothing is queued: the end of
// its life after a death, flight from a nearby protagonist, or wandering about the room.
#include "app/state/diagnostics.h"
#include "app/state/kill_counter.h"
#include "app/state/room_grid.h"
#include "bankers/Quenbry_Banker.h"
#include "platform/system/random.h"

namespace {
// Distance bands in pixels between the box corners.
constexpr uint16_t CloseUpTo = 99;     // close enough to be struck
constexpr uint16_t AlarmedUpTo = 149;  // alarmed whatever its own radius
constexpr uint16_t NearUpTo = 320;     // flight or wariness beyond this ends
constexpr uint16_t MaxKills = 999;     // the counter has three digits
constexpr uint32_t StandDecisionRange = 15;
constexpr uint32_t GrabChance = 30;  // one in this many when it cannot flee
constexpr uint32_t StopChance = 15;  // one in this many at each new cell
}  // namespace

bool MyClassBanker::CheckAbayNear() {
  const uint16_t distance = DistanceToAbay();
  BankerClose = distance <= CloseUpTo ? 1 : 0;
  if (distance <= AlarmedUpTo) {
    BankerAlarmed = 1;
  } else if (distance <= NearUpTo) {
    BankerAlarmed = distance <= BankerAlarmDistance ? 1 : 0;
  } else {
    BankerAlarmed = 0;
  }
  return distance <= NearUpTo;
}

void MyClassBanker::BankerBehavior() {
  if (HeroState == clStateLoop) {
    StackPut(HeroAction);  // the walk runs again from its first frame
    return;
  }
  if (InSet(gSetActionDie, HeroAction)) {
    BankerActive = 0;
    if (gTotalKill < MaxKills) ++gTotalKill;
    gKillTableDirty = 1;
    return;
  }
  if (CheckAbayNear()) {
    if (const uint32_t away = ChoiceFleeDirection(); away != clDirectionNone) {
      StackPutActionBySet(gSetActionWalk, away);
    } else if (BankerClose != 0) {
      StackPutActionBySet(gSetActionStay, ChoiceDirectMeetAbay());
    } else if (Random(GrabChance) == 0) {
      StackPutActionBySet(gSetActionGrab, clDirectionDown);
    } else {
      StackPutActionBySet(gSetActionStay, RandomDirection());
    }
    return;
  }
  if (InSet(gSetActionBase, HeroAction) || InSet(gSetActionStay, HeroAction)) {
    const uint32_t r = Random(StandDecisionRange);
    if (r <= 1) {
      StackPutActionBySet(gSetActionBase, clDirectionDown);
    } else if (r <= 6) {
      StackPutActionBySet(gSetActionStay, RandomDirection());
    } else if (r <= 9) {
      StackPutActionBySet(gSetActionRand, clDirectionDown);
    } else {
      StackPutActionBySet(gSetActionWalk, ChoiceOpenDirection());
      RandomSpeed();
    }
    return;
  }
  if (InSet(gSetActionWalk, HeroAction)) {
    const uint32_t walked = Facing();
    const uint32_t onward =
        Random(StopChance) == 0 ? clDirectionNone : ChoiceOnwayDirection(walked);
    if (onward == clDirectionNone) {
      StackPutActionBySet(gSetActionStay, walked);
    } else {
      StackPutActionBySet(gSetActionWalk, onward);
    }
    return;
  }
  if (InSet(gSetActionTurn, HeroAction)) {
    ReportDiagnostic("В BankerBehavior вызвана обработка gSetActionTurn!");
  } else if (InSet(gSetActionKill, HeroAction)) {
    ReportDiagnostic("В BankerBehavior вызвана обработка gSetActionKill!");
  } else {
    ReportDiagnostic("В BankerBehavior передан набор, которого нет в условиях обработки!");
  }
}
