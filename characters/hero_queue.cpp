// The action ring and the routines that turn a wish (stay, walk, stand, idle, grab in
// some direction) into the concrete turn and action numbers.
#include <array>

#include "app/state/diagnostics.h"
#include "app/state/room_grid.h"
#include "characters/Quenbry_Hero.h"
#include "platform/system/random.h"

namespace {

// Turn actions from the facing (row) to the wished direction (column), both 1..4. Each
// entry is {a, b, c, d}: a quarter turn is the single action a; a half turn goes one way
// round with a then b on Random(2) = 0, the other way with c then d on 1. All 0: no turn.
// clang-format off
constexpr uint32_t kTurns[5][5][4] = {
    {},
    //   to up            to right          to down           to left
    {{}, {},              {15, 0, 0, 0},    {17, 14, 15, 12}, {17, 0, 0, 0}},     // facing up
    {{}, {16, 0, 0, 0},   {},               {12, 0, 0, 0},    {16, 17, 12, 13}},  // right
    {{}, {13, 18, 11, 16}, {11, 0, 0, 0},   {},               {13, 0, 0, 0}},     // down
    {{}, {18, 0, 0, 0},   {18, 15, 14, 11}, {14, 0, 0, 0},    {}},                // left
};
// clang-format on

bool IsDirection(uint32_t aDirection) {
  return aDirection >= clDirectionUp && aDirection <= clDirectionLeft;
}

}  // namespace

MyClassHero::MyClassHero(uint8_t /*aKind*/, uint8_t /*aSlot*/) {}

void MyClassHero::StackPutActionRand(uint32_t /*aDirection*/) {}
void MyClassHero::StackPutActionGrab(uint32_t /*aDirection*/) {}
void MyClassHero::StackPutKill(uint32_t /*aDirection*/, uint32_t /*aRandomKill*/) {}

namespace {
uint8_t NextStackPosition(uint8_t aPosition) {
  return aPosition >= StackCapacity ? 1 : static_cast<uint8_t>(aPosition + 1);
}
}  // namespace

void MyClassHero::StackPut(uint32_t aAction) {
  StackAction[StackPutPos] = aAction;
  StackFilled[StackPutPos] = 1;
  StackPutPos = NextStackPosition(StackPutPos);
}

uint32_t MyClassHero::StackGet() {
  const uint32_t action = StackAction[StackGetPos];
  StackFilled[StackGetPos] = 0;
  StackGetPos = NextStackPosition(StackGetPos);
  return action;
}

bool MyClassHero::StackEmpty() const {
  return StackFilled[StackGetPos] == 0;
}

void MyClassHero::ClearStack() {
  StackFilled.fill(0);
  StackPutPos = 1;
  StackGetPos = 1;
}

void MyClassHero::StackPutActionBySet(const ActionSet& aSetAction, uint32_t aDirection) {
  if (aSetAction == gSetActionTurn) {
    ReportDiagnostic("В StackPutActionBySet в aSetAction передан параметр gSetActionTurn!");
  }
  if (InSet(gSetActionTurn, HeroAction)) {
    ReportDiagnostic("В StackPutActionBySet в HeroAction передан параметр gSetActionTurn!");
  }
  if (aDirection == clDirectionNone) {
    ReportDiagnostic("В StackPutActionBySet в aDirection передан параметр clDirectionNone!");
  }
  if (aSetAction == gSetActionBase && aDirection != clDirectionDown) {
    ReportDiagnostic(
        "В StackPutActionBySet переданы gSetActionBase (gSetActionRand, gSetActionGrab) и "
        "aDirection <> clDirectionDown!");
  }

  // A stand (or a banker's appearance) already faces down; stays and walks may need turns.
  const bool standing = InSet(gSetActionBase, HeroAction);
  if (!standing && !InSet(gSetActionStay, HeroAction) && !InSet(gSetActionWalk, HeroAction)) {
    ReportDiagnostic(
        "В StackPutActionBySet передан HeroAction, которого нет в условиях обработки!");
    return;
  }
  if (aSetAction == gSetActionBase) {
    if (!standing) StackPutActionTurn(aDirection);
    StackPut(0);
  } else if (aSetAction == gSetActionStay) {
    StackPutActionTurn(aDirection);
    StackPutActionStay(aDirection);
  } else if (aSetAction == gSetActionWalk) {
    StackPutActionTurn(aDirection);
    StackPutActionWalk(aDirection);
  } else if (aSetAction == gSetActionRand) {
    if (!standing) StackPutActionTurn(aDirection);
    StackPutActionRand(aDirection);
  } else if (aSetAction == gSetActionGrab) {
    if (!standing) StackPutActionTurn(aDirection);
    StackPutActionGrab(aDirection);
  } else {
    ReportDiagnostic(
        "В StackPutActionBySet передан aSetAction, которого нет в условиях обработки!");
  }
}

void MyClassHero::StackPutActionTurn(uint32_t aDirection) {
  const uint32_t facing = Facing();
  if (!IsDirection(facing)) {
    ReportDiagnostic(
        "В StackPutActionTurn передан параметр gAction[ HeroAction ].Direction вне допустимых "
        "значений!");
    return;
  }
  if (!IsDirection(aDirection)) {
    ReportDiagnostic("В StackPutActionTurn передан параметр aDirection вне допустимых значений!");
    return;
  }
  const uint32_t* turns = kTurns[facing][aDirection];
  if (turns[0] == 0) return;  // already facing that way
  if (turns[2] != 0 && Random(2) == 1) turns += 2;
  StackPut(turns[0]);
  if (turns[1] != 0) StackPut(turns[1]);
}

void MyClassHero::StackPutActionStay(uint32_t aDirection) {
  if (!IsDirection(aDirection)) {
    ReportDiagnostic("В StackPutActionStay передан параметр вне допустимых значений!");
    return;
  }
  StackPut(aDirection + 2);  // 3..6: stay up, right, down, left
}

void MyClassHero::StackPutActionWalk(uint32_t aDirection) {
  if (!IsDirection(aDirection)) {
    ReportDiagnostic("В StackPutActionWalk передан параметр вне допустимых значений!");
    return;
  }
  StackPut(aDirection + 6);  // 7..10: walk up, right, down, left
}

uint32_t MyClassHero::RandomDirection() {
  constexpr std::array<uint32_t, 4> kByDraw = {clDirectionDown, clDirectionUp, clDirectionLeft,
                                               clDirectionRight};
  return kByDraw[Random(4)];
}

bool MyClassHero::CanMove(uint32_t aDirection) const {
  return PassageAllowed(HeroCellX, HeroCellY, aDirection);
}

uint32_t MyClassHero::Facing() const {
  return gAction[HeroAction]->Direction;
}
