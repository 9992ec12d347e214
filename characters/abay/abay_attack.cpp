// The protagonist's attack: the per-tick test for a banker within reach, and the attack
// itself with the step into the struck banker's cell.
#include "app/state/diagnostics.h"
#include "app/state/room_grid.h"
#include "bankers/Quenbry_Banker.h"
#include "characters/abay/Quenbry_Abay.h"
#include "platform/system/random.h"

namespace {
constexpr uint32_t AttackCount = 10;
constexpr uint32_t BeforeFirstAttackUp = 47;    // attack k facing up is 47 + k
constexpr uint32_t BeforeFirstAttackLeft = 57;  // attack k facing left is 57 + k
constexpr uint32_t WalkUp = 7;
constexpr uint32_t WalkLeft = 10;
constexpr uint32_t StayUp = 3;
constexpr uint32_t StayLeft = 6;
// Reach in pixels between the two box corners, and where the attack is played from.
constexpr uint16_t ReachUp = 30;
constexpr uint16_t ReachLeft = 37;
constexpr int8_t AttackShiftUp = -75;
constexpr int8_t AttackShiftLeft = -57;
}  // namespace

void MyClassAbay::StackPutKill(uint32_t aDirection, uint32_t aRandomKill) {
  if (aDirection != clDirectionUp && aDirection != clDirectionLeft) {
    ReportDiagnostic("В StackPutKill направление действия вне допустимых значений!");
    return;
  }
  if (aRandomKill < 1 || aRandomKill > AttackCount) {
    ReportDiagnostic("В StackPutKill параметр aRandomKill вне допустимых значений!");
    return;
  }
  const bool up = aDirection == clDirectionUp;
  // The attack lunges into the neighbouring cell and the walk after it finishes the step;
  // where the room's edge or a wall closes that side, it strikes in place and stays.
  const uint32_t followUp =
      CanMove(aDirection) ? (up ? WalkUp : WalkLeft) : (up ? StayUp : StayLeft);
  // Pending turns and steps would otherwise run first, with the attack's shift applied to
  // them; the attack interrupts whatever was planned.
  ClearStack();
  StackPut((up ? BeforeFirstAttackUp : BeforeFirstAttackLeft) + aRandomKill);
  StackPut(followUp);
  StartAction(StackGet());
}

void MyClassAbay::CheckKill() {
  const uint32_t facing = Facing();
  // Bankers are struck only from below or from the right.
  if (facing != clDirectionUp && facing != clDirectionLeft) return;
  const uint16_t reach = facing == clDirectionUp ? ReachUp : ReachLeft;
  uint32_t variant = 0;  // drawn once: every banker struck in this tick dies the same way
  bool struck = false;
  for (int slot = 1; slot <= gBankerCount; ++slot) {
    MyClassBanker& banker = *gBankers[slot];
    if (banker.BankerClose == 0 || banker.BankerActive == 0) continue;
    const int distance = Gap(banker.HeroX, HeroX) + Gap(banker.HeroY, HeroY);
    if (distance > reach || InSet(gSetActionDie, banker.HeroAction)) continue;
    if (variant == 0) variant = Random(AttackCount) + 1;
    banker.StackPutKill(facing, variant);
    banker.BankerAlarmed = 0;
    struck = true;
  }
  if (!struck || InSet(gSetActionKill, HeroAction)) return;
  StackPutKill(facing, variant);
  if (!CanMove(facing)) return;
  if (facing == clDirectionUp) {
    HeroShiftY = AttackShiftUp;
    UpdateHeroY();
  } else {
    HeroShiftX = AttackShiftLeft;
    UpdateHeroX();
  }
}
