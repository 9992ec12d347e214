// The protagonist's own operations: its idle animations, its attack, and its decision
// when an action has ended.
#include "app/Quenbry_Unit.h"
#include "characters/Quenbry_Abay.h"
#include "platform/random.h"

namespace {
constexpr uint32_t FirstAbayIdle = 19;
constexpr uint32_t AbayIdleCount = 8;
constexpr uint32_t AttackCount = 10;
constexpr uint32_t BeforeFirstAttackUp = 47;    // attack k facing up is 47 + k
constexpr uint32_t BeforeFirstAttackLeft = 57;  // attack k facing left is 57 + k
constexpr uint32_t WalkUp = 7;
constexpr uint32_t WalkLeft = 10;
}  // namespace

void MyClassAbay::StackPutActionRand(uint32_t aDirection) {
  StackPut(FirstAbayIdle + Random(AbayIdleCount));
  StackPut(0);
  if (aDirection != clDirectionDown) {
    ReportDiagnostic("В StackPutActionRand передан aDirection <> clDirectionDown!");
  }
}

void MyClassAbay::StackPutKill(uint32_t aDirection, uint32_t aRandomKill) {
  uint32_t attack = 0;
  uint32_t followUp = 0;
  if (aDirection == clDirectionUp) {
    attack = BeforeFirstAttackUp + aRandomKill;
    followUp = WalkUp;
  } else if (aDirection == clDirectionLeft) {
    attack = BeforeFirstAttackLeft + aRandomKill;
    followUp = WalkLeft;
  } else {
    ReportDiagnostic("В StackPutKill направление действия вне допустимых значений!");
    return;
  }
  if (aRandomKill < 1 || aRandomKill > AttackCount) {
    ReportDiagnostic("В StackPutKill параметр aRandomKill вне допустимых значений!");
    return;
  }
  StackPut(attack);
  StackPut(followUp);
  StartAction(StackGet());
}

// Attacks come with the rest of the protagonist's behaviour.
void MyClassAbay::CheckKill() {}

// For now the protagonist only keeps a walk going and otherwise stands facing down; the
// idle looks, the hunt and its route come with the rest of its behaviour.
void MyClassHero::AbayBehavior() {
  if (HeroState == clStateLoop) {
    StackPut(HeroAction);
    return;
  }
  StackPutActionBySet(gSetActionBase, clDirectionDown);
}
